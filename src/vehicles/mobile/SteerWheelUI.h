#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Zelvan {
class CarControllerInput;
}

namespace Zelvan::UI {

/// A steering wheel that follows a finger. In a drift it counter-steers, so the player steers relative to the slide.
class SteerWheelUI : public Component, public IPointerDownHandler, public IPointerUpHandler {
    DECLARE_TYPE(SteerWheelUI, Component)

public:
    float MaxSteerWheelAngle = 180.f;       ///< Degrees, either way.
    float SteerWheelToDefaultSpeed = 360.f; ///< Degrees per second.

    float HorizontalControl = 0.f;
    Ref<CarControllerInput> UserInput;
    float CurrentSteerAngle = 0.f; ///< Degrees, counter-clockwise.

    void Init(CarControllerInput* userInput);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData&) override { WheelIsPressed = false; }
    /// A wheel that is switched off never hears of the finger lifting.
    void OnDisable() override { WheelIsPressed = false; }
    void OnFrame() override;

private:
    Vec2 Hub() const;
    float DriftShare() const;
    void FollowFinger();

    bool WheelIsPressed = false;
    Vec2 PrevTouchPos; ///< From the finger to the hub.
};

} // namespace Zelvan::UI
