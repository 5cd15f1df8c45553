/*
 * Replaces the player's car with a new vehicle, made from the template that the static data holds
 * for an id.
 */
#include "shell/session/VehicleSpawner.h"

#include "shell/logging/LoggerHelper.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/player/GameController.h"

namespace Code::Logic::Vehicles {

void VehicleSpawner::CreatePlayerVehicle(const std::string& id) {
    const VehicleData* data = _staticDataService->VehiclesStaticData().TryGetVehicleData(id);
    // Returns before anything is created, so the current car stays in use.
    if (!data) return Helpers::LoggerHelper::LogError("VehicleSpawner", "Vehicle with id " + id + " not found");

    auto* vehicle = Instantiate(*data->Template).GetComponent<Zelvan::VehicleController>();
    // The game controller, where there is one, learns of the new vehicle before it is initialized
    // and activated.
    if (Zelvan::GameController* game = Zelvan::GameController::Instance()) game->OnSpawnedNewVehicle(vehicle);
    vehicle->Initialize();
    vehicle->Activate();
}

} // namespace Code::Logic::Vehicles
