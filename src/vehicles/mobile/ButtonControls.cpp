/*
 * Adds two steering buttons to the common pedals, sending full lock while touched and centre on
 * leaving.
 */
#include "vehicles/mobile/ButtonControls.h"

#include "engine/core/TypeBuilder.h"
#include "vehicles/player/CarControllerInput.h"

namespace Zelvan::UI {

DEFINE_TYPE(ButtonControls) { FIELDS(LeftSteerBtn, RightSteerBtn); }

void ButtonControls::Init(CarControllerInput* userInput) {
    // Comes first because it sets UserInput, which the handlers below use.
    BaseControls::Init(userInput);
    WhileTouched(LeftSteerBtn, [this](bool on) { UserInput->SetSteer(on ? -1.f : 0.f); });
    WhileTouched(RightSteerBtn, [this](bool on) { UserInput->SetSteer(on ? 1.f : 0.f); });
}

} // namespace Zelvan::UI
