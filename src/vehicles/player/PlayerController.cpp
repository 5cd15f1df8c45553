/*
 * Makes the player object and binds it, together with its parts, to one car at a time. Initialize
 * binds the root first, then the parts, and last marks the vehicle as the player's; Uninitialize
 * takes all of this back. EnterInCar and ExitFromCar wrap that pair for a player who can leave the
 * car again.
 */
#include "vehicles/player/PlayerController.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"

namespace Zelvan {

DEFINE_TYPE(PlayerController) { FIELDS(InitializeObjects, NeedAddAudiolistinerToCar); }

PlayerController& PlayerController::Create() {
    const ResourcesSettings& templates = B::ResourcesSettings();
    return Instantiate(B::GameSettings().IsMobilePlatform() ? *templates.PlayerControllerTemplate_ForMobile
                                                            : *templates.PlayerControllerTemplate);
}

PlayerController* PlayerController::GetOrCreatePlayerController() {
    if (!Instance) Instance = &Create();
    return Instance;
}

bool PlayerController::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        // After a false result the caller must not go on using this player.
        Destroy(&Object());
        return false;
    }
    for (const Ref<InitializePlayer>& part : InitializeObjects)
        if (part) part->Initialize(vehicle);
    vehicle->IsPlayerVehicle = true;
    if (NeedAddAudiolistinerToCar && Car->VehicleSFX()) Car->VehicleSFX()->AddStudioListiner();
    return true;
}

void PlayerController::Uninitialize() {
    // The listener, the engine and the player mark are reached through Car and Vehicle, which the
    // base call clears, so they come first.
    if (Car) {
        if (NeedAddAudiolistinerToCar && Car->VehicleSFX()) Car->VehicleSFX()->RemoveStudioListiner();
        Car->StopEngine();
    }
    if (Vehicle) Vehicle->IsPlayerVehicle = false;
    InitializePlayer::Uninitialize();
    for (const Ref<InitializePlayer>& part : InitializeObjects)
        if (part) part->Uninitialize();
}

void PlayerController::EnterInCar(CarController* car) {
    Initialize(car);
    CanExitFromCar = true;
}

void PlayerController::ExitFromCar() {
    if (!CanExitFromCar) return;
    // Kept because Uninitialize clears Car, while the listeners of OnExitAction are told which car
    // was left.
    CarController* left = Car;
    Uninitialize();
    OnExitAction.Raise(left);
}

void PlayerController::SetWorldPos(const Transform& pose) { GetTransform().SetPose(pose.Position(), pose.Rotation()); }

void PlayerController::OnDestroy() {
    if (Vehicle) Vehicle->IsPlayerVehicle = false;
}

} // namespace Zelvan
