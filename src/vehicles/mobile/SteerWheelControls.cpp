/*
 * Gives the car input to the wheel, which needs it to find the car and its drift, and then passes
 * the wheel's value on as the steering target each frame.
 */
#include "vehicles/mobile/SteerWheelControls.h"

#include "engine/core/TypeBuilder.h"
#include "vehicles/mobile/SteerWheelUI.h"
#include "vehicles/player/CarControllerInput.h"

namespace Zelvan::UI {

DEFINE_TYPE(SteerWheelControls) { FIELDS(SteerWheelUI); }

void SteerWheelControls::Init(CarControllerInput* userInput) {
    BaseControls::Init(userInput);
    SteerWheelUI->Init(userInput);
}

void SteerWheelControls::OnFrame() {
    if (UserInput) UserInput->SetSteer(SteerWheelUI->HorizontalControl);
}

} // namespace Zelvan::UI
