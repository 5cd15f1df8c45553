/*
 * Links the click to Restore, which finds the player's input in the scene on each click, reports
 * the repair and then carries it out.
 */
#include "shell/screen/RestoreCarButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "shell/analytics/AM_Analytics.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/player/CarControllerInput.h"

DEFINE_TYPE(RestoreCarButton) { FIELDS(_button); }

void RestoreCarButton::OnStart() { _button->OnClick.Subscribe(this, &RestoreCarButton::Restore); }

void RestoreCarButton::Restore() {
    auto* input = Scenes::Find<Zelvan::CarControllerInput>();
    // Without a car the click does nothing and is not reported either.
    if (!input || !input->Vehicle) return;
    AM_Analytics::OnRepairClick(input->Vehicle->VehicleName);
    input->RestoreCar();
}
