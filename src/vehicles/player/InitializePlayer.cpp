/*
 * Ties one player part to one car and switches its object on and off with that tie. OnStart binds
 * TargetVehicle only if nobody has bound the part before, and switches the object off when there
 * is no target.
 */
#include "vehicles/player/InitializePlayer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/GameController.h"

namespace Zelvan {

DEFINE_TYPE(InitializePlayer) { FIELDS(TargetVehicle); }

GameController* InitializePlayer::GameController() { return GameController::Instance(); }

void InitializePlayer::OnStart() {
    if (IsInitialized) return;
    if (TargetVehicle) Initialize(TargetVehicle);
    else Object().SetActive(false);
}

bool InitializePlayer::Initialize(VehicleController* vehicle) {
    // Uninitialize is virtual, so a rebind first runs the derived class's whole release of the old
    // car.
    if (IsInitialized) Uninitialize();
    Object().SetActive(true);
    Vehicle = vehicle;
    Car = dynamic_cast<CarController*>(vehicle);
    IsInitialized = Car != nullptr;
    if (!IsInitialized) Log::Error("Error initialize player: Car is null");
    return IsInitialized;
}

void InitializePlayer::Uninitialize() {
    Vehicle = nullptr;
    Car = nullptr;
    IsInitialized = false;
    Object().SetActive(false);
}

} // namespace Zelvan
