#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {
class ButtonCustom;
class CarControllerInput;
} // namespace Zelvan

namespace Zelvan::UI {

/// One way of driving by touch. All of them have these four buttons, and differ in how they steer.
class BaseControls : public Component {
    DECLARE_TYPE(BaseControls, Component)

public:
    Ref<ButtonCustom> AccelerationBtn, BrakeReverseBtn, HandBrakeBtn, BoostBtn;
    Ref<CarControllerInput> UserInput;

    virtual void Init(CarControllerInput* userInput);

protected:
    using Switch = std::function<void(bool on)>;

    void WhilePressed(ButtonCustom* button, Switch set);
    /// A finger can slide onto and off such a button.
    void WhileTouched(ButtonCustom* button, Switch set);
};

} // namespace Zelvan::UI
