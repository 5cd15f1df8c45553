#pragma once

#include <optional>

#include "shell/input/PointerLocation.h"
#include "shell/input/joystick/Joystick.h"

/// The map screen's stick: its ring appears under the finger and follows it.
class DynamicJoystick : public Joystick {
    DECLARE_TYPE(DynamicJoystick, Joystick)

public:
    float moveThreshold = 1.f; ///< Ring radii.

    void OnStart() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

private:
    std::optional<Code::Helpers::PointerLocation> _pointerLocation;
};
