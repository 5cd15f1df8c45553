/*
 * Swaps a bot's still model for a driven car and back. `ActivateVehicle` loads the car by the
 * bot's id, hides the path and the model, and starts each vehicle controller in the new car;
 * `DeactivateVehicle` removes the car and shows both again. `_vehicle` marks which state the bot
 * is in. The path that the driver follows must have been put into `AIPath` beforehand, which
 * `NPCCar` does when it is created. Apart from this swap, `SwitchVehicleComponents` turns the
 * parts under the bot itself on or off.
 */
#include "content/bots/VehicleBot.h"

#include "content/bots/NPCCar.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "shell/assets/AssetPath.h"
#include "shell/assets/AssetProvider.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/services/AllServices.h"
#include "vehicles/ai/DriftAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/effects/CarVFX.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/sound/CarSFX.h"
#include "vehicles/trailer/TrailerController.h"
#include "vehicles/wheels/Wheel.h"

using namespace Code::Infrastructure::AssetManagement;
using namespace Zelvan;
using Code::Helpers::LoggerHelper;

DEFINE_TYPE(VehicleBot) { FIELDS(_modelContainer); }

namespace {

// The part types are only required to have `Enable` and `Disable`; they need no common base for
// it.
template <class Part> void SwitchAll(const Component& root, bool on) {
    for (Part* part : root.GetComponentsInChildren<Part>()) on ? part->Enable() : part->Disable();
}

} // namespace

void VehicleBot::OnCreate() {
    InventoryObject::OnCreate();
    _assetProvider = &Code::Services::AllServices::Container().Single<IAssetProvider>();
}

void VehicleBot::OnDestroy() {
    // The car is instantiated without the bot as its parent, so it is destroyed explicitly.
    if (_vehicle) Destroy(&_vehicle->Object());
}

void VehicleBot::ActivateVehicle() {
    // A second call while the car exists does nothing, so there is at most one car for each bot.
    if (IsPreview || _vehicle) return;
    const std::string path = AssetPath::VehiclesAIPath + Id();
    // Checked before anything is hidden, so a bot without a car keeps its model and path in view.
    if (!Resources::LoadTemplate<VehicleController>(path))
        return LoggerHelper::LogError(fmt::format("{} has no AI car at {}", Object().Name, path));

    if (NPCCar* npc = GetComponent<NPCCar>()) npc->HidePath();
    // The model goes before the car comes, because its solid colliders occupy the same place.
    _modelContainer->SetActive(false);

    LoggerHelper::Log(fmt::format("Instantiate car fior: {} path = {}", Object().Name, path));
    ::SceneObject& car = _assetProvider->Instantiate(path, GetTransform().Position(), GetTransform().Rotation());
    car.SetActive(true);
    _vehicle = car.GetComponent<VehicleController>();
    // `_vehicle` is the controller on the root alone, but others further down in the car need
    // starting too.
    for (VehicleController* vehicle : car.GetComponentsInChildren<VehicleController>()) StartVehicle(*vehicle);
}

void VehicleBot::StartVehicle(VehicleController& vehicle) {
    auto* car = dynamic_cast<CarController*>(&vehicle);
    // A car that brings its own driver keeps it and is not given `AIPath` here. Otherwise the
    // driver and its path are in place before the vehicle is initialized.
    if (car && !car->AIControl) {
        car->AIControl = &car->Object().AddComponent<DriftAIControl>();
        car->AIControl->AIPath = AIPath;
    }
    vehicle.Initialize();
    vehicle.Activate();
    // Only a `CarController` is set moving; other vehicles are just initialized and activated.
    if (car) car->StartMoving();
}

void VehicleBot::DeactivateVehicle() {
    if (_vehicle) {
        // The repair calls the lost parts back, so that they go with the car.
        _vehicle->RestoreVehicle(false);
        _vehicle->Remove();
        // Cleared so that the next `ActivateVehicle` builds a new car instead of returning early.
        _vehicle = nullptr;
    }
    // Runs even if no car was made, so calling this on an idle bot just shows its path and model.
    if (NPCCar* npc = GetComponent<NPCCar>()) npc->ShowPath();
    _modelContainer->SetActive(true);
}

void VehicleBot::SwitchVehicleComponents(bool on) {
    SwitchBody(on);
    SwitchWheels(on);
    SwitchAll<CarSFX>(*this, on);
    SwitchAll<CarVFX>(*this, on);
    SwitchAll<VehicleDamageController>(*this, on);
    _trailerController = GetComponentInChildren<TrailerController>();
    for (CarLighting* lighting : GetComponentsInChildren<CarLighting>()) lighting->SetEnabled(on);
}

void VehicleBot::SwitchBody(bool on) {
    if (!_rigidbody) return;
    // Kinematic is the reverse of `on`: a body that is switched off ignores forces and stays where
    // it is put.
    _rigidbody->SetIsKinematic(!on);
    _rigidbody->SetUseGravity(on);
    LoggerHelper::Log(fmt::format("{} _rigidbody.isKinematic {}", Object().Name, LoggerHelper::Text(!on)));
    LoggerHelper::Log(fmt::format("{}  _rigidbody.useGravity {}", Object().Name, LoggerHelper::Text(on)));
}

void VehicleBot::SwitchWheels(bool on) {
    // Inactive wheels are included, so they have the right state once they are shown.
    for (Wheel* wheel : GetComponentsInChildren<Wheel>(Inactive::Include)) {
        wheel->SetEnabled(on);
        if (auto* collider = wheel->GetComponent<WheelCollider>()) collider->SetEnabled(on);
        LoggerHelper::Log(
            fmt::format("{} wheel {} enabled ={}", Object().Name, wheel->Object().Name, LoggerHelper::Text(on)));
    }
}
