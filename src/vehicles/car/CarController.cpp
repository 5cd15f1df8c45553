/*
 * Runs the car's life cycle and calls the parts that live in other sources. `Initialize` couples a
 * full truck's own trailer, `Activate` readies the driver, gearbox, engine and steering, and each
 * physics step then runs engine, transmission, brakes and steering in that order. An inactive car
 * skips the whole step.
 */
#include "vehicles/car/CarController.h"

#include "content/bots/CarPath.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/trailer/TrailerController.h"

using Code::Helpers::LoggerHelper;

namespace Zelvan {

DEFINE_TYPE(CarController) {
    FIELDS(TrailerConnectorMask, TrailerConnectorPosition, SteerWheelMaxAngle, SteerWheel, _fullTruck);
    FIELDS(StartEngineInAwake, StartEngineDellay, Engine, EngineDamageableObject, Steer, Gearbox);
    METHODS(EnterInCar, ExitFromCar, TryConnectDisconnectTrailer);
}

void CarController::Initialize() {
    VehicleController::Initialize();
    if (_fullTruck) CoupleOwnTrailer();
}

void CarController::Activate() {
    VehicleController::Activate();
    // A driver that was assigned beforehand is kept.
    if (!CarControl) CarControl = GetComponent<ICarControl>();
    SetUpGearbox();
    SetUpEngine();
    SetUpSteering();
    MovePath = Scenes::Find<CarPath>();
    if (auto* damage = GetComponent<VehicleDamageController>()) damage->Enable();
    LoggerHelper::Log(Object().Name + " CarController initialized.");

    // The trailer comes last, once the car itself is set up. Steps added below this return would
    // be skipped for a car without one.
    if (!ConnectedTrailer) return;
    LoggerHelper::Log("ConnectedTrailer initialized.");
    ConnectedTrailer->Initialize();
    ConnectedTrailer->Activate();
}

void CarController::OnPhysicsStep() {
    if (!_active) return;
    VehicleController::OnPhysicsStep();
    StepEngine();
    StepTransmission();
    StepBrakes();
    StepSteering();
    TurnSteerWheel();
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    EngineRPM = MinRPM();
    SetCurrentGear(NeutralGear);
}

void CarController::Remove() {
    // This is the truck's own trailer, so it goes even while uncoupled; another trailer on the
    // hook is not removed here.
    if (_connectedTrailer) _connectedTrailer->Remove();
    _connectedTrailer = nullptr;
    VehicleController::Remove();
}

} // namespace Zelvan
