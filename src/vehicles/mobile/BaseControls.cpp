/*
 * Connects the on-screen pedals to the car's input. Init stores the input and subscribes a handler
 * to each button, which sends the on value when the touch begins and the off value when it ends.
 */
#include "vehicles/mobile/BaseControls.h"

#include "engine/core/TypeBuilder.h"
#include "vehicles/mobile/ButtonCustom.h"
#include "vehicles/player/CarControllerInput.h"

namespace Zelvan::UI {

DEFINE_TYPE(BaseControls) { FIELDS(AccelerationBtn, BrakeReverseBtn, HandBrakeBtn, BoostBtn); }

void BaseControls::Init(CarControllerInput* userInput) {
    // The handlers read UserInput when they fire, so it must stay set as long as the buttons can
    // raise events.
    UserInput = userInput;
    // The two pedals react to press and release, while the hand brake and boost react to a finger
    // entering or leaving.
    WhilePressed(AccelerationBtn, [this](bool on) { UserInput->SetAcceleration(on ? 1.f : 0.f); });
    WhilePressed(BrakeReverseBtn, [this](bool on) { UserInput->SetBrakeReverse(on ? 1.f : 0.f); });
    WhileTouched(HandBrakeBtn, [this](bool on) { UserInput->SetHandBrake(on); });
    WhileTouched(BoostBtn, [this](bool on) { UserInput->SetBoost(on); });
}

void BaseControls::WhilePressed(ButtonCustom* button, Switch set) {
    // A layout may leave a button out.
    if (!button) return;
    button->OnPointerDownAction.Subscribe(this, [set] { set(true); });
    button->OnPointerUpAction.Subscribe(this, [set] { set(false); });
}

void BaseControls::WhileTouched(ButtonCustom* button, Switch set) {
    if (!button) return;
    button->OnPointerEnterAction.Subscribe(this, [set] { set(true); });
    button->OnPointerExitAction.Subscribe(this, [set] { set(false); });
}

} // namespace Zelvan::UI
