#pragma once

#include "engine/math/Quat.h"
#include "vehicles/base/ICarControl.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/car/CarConfig.h"

class CarPath;

namespace Zelvan {

class DamageableObject;
class DriftAIControl;
class TrailerController;

/// A driven vehicle: engine, gearbox, brakes, steering and trailer hook, each in a source file of its own.
class CarController : public VehicleController {
    DECLARE_TYPE(CarController, VehicleController)

public:
    static constexpr int ReverseGear = -1, NeutralGear = 0, FirstGear = 1;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override { _active = false; }
    void ResetVehicle() override;
    void Remove() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The driver.
    Ref<ICarControl> CarControl;
    bool BlockControl = false; ///< While set, every input reads as zero.
    Ref<CarPath> MovePath;
    Ref<DriftAIControl> AIControl;

    bool InHandBrake() const { return IsDriven() && CarControl->HandBrake(); }
    float HorizontalControl() const { return IsDriven() ? CarControl->Horizontal() : 0.f; }
    void EnterInCar();
    void ExitFromCar();
    /// Hands the car to a bot driver.
    void StartMoving();
    /// Brings a bot back to where it started.
    void StopMoving();

    // The engine.
    bool StartEngineInAwake = false; ///< Runs from `Activate` on, without a start sequence.
    float StartEngineDellay = 0.5f;  ///< Seconds.
    EngineConfig Engine;
    Ref<DamageableObject> EngineDamageableObject; ///< Its health scales the power and the chance to start.

    Event<float> OnStartEngineAction; ///< With the duration of the start sequence.
    Event<> OnStopEngineAction;
    Event<> BackFireAction;

    bool EngineIsOn = false;
    float EngineRPM = 0.f;
    float TargetRPM = 0.f;
    float EngineLoad = 0.f;     ///< -1 to +1.
    float MaxMotorTorque = 0.f; ///< One drive wheel's share.
    float CutOffTimer = 0.f;
    bool InCutOff = false;
    float CurrentAcceleration = 0.f;
    float CurrentTurbo = 0.f; ///< Pressure, 0 to 1.
    float CurrentBrake = 0.f;
    float BoostAmount = 0.f; ///< Seconds left.
    bool InBoost = false;
    float TCSMultiplayer = 1.f; ///< The share of the torque that traction control lets through.
    RoutineHandle StartEngineRoutine;

    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    float EngineHealth() const;
    /// The factor on `MaxMotorTorque` at the present revolutions, turbo, boost and speed.
    float CurrentMotorTorque() const;
    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);

    // The gearbox.
    GearboxConfig Gearbox;
    Event<int> OnChangeGearAction;
    float ChangeGearTimer = 0.f;
    std::vector<float> AllGearsRatio; ///< By `CurrentGearIndex`.
    std::vector<Ref<Wheel>> DriveWheels;

    int CurrentGear() const { return _currentGear; }
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return _currentGear + 1; }
    bool InChangeGear() const { return ChangeGearTimer > 0.f; }
    void NextGear();
    void PrevGear();

    // Brakes and steering.
    SteerConfig Steer;
    float SteerWheelMaxAngle = 0.f; ///< The steering-wheel model's turn at full lock, degrees.
    Ref<Transform> SteerWheel;

    float PrevSteerAngle = 0.f;
    float CurrentSteerAngle = 0.f;
    float WheelMaxSteerAngle = 0.f; ///< The largest `SteerPercent` of any wheel.
    std::vector<Ref<Wheel>> SteeringWheels;
    bool ABSIsActive = false;

    /// Turns the body itself, so that drifts are easy to start and to hold.
    void HelpAngularVelocity();

    // The trailer hook.
    LayerMask TrailerConnectorMask = 0;
    Ref<Transform> TrailerConnectorPosition;
    bool _fullTruck = false; ///< The template holds its trailer as a child, and `Initialize` couples it.

    Event<> OnConnectTrailer; ///< After every coupling and uncoupling.
    bool CanConnectTrailer = false;
    Ref<TrailerController> ConnectedTrailer;
    Ref<TrailerController> NearestTrailer;

    virtual void TryConnectDisconnectTrailer();
    /// A full truck's own trailer, coupled or not, which goes when the truck goes.
    TrailerController* OwnTrailer() const { return _connectedTrailer.Get(); }

private:
    bool IsDriven() const { return CarControl && !BlockControl; }

    void SetUpEngine();
    Routine RunStartSequence();
    void StepEngine();
    void StepStoppedEngine();
    void ReadPedals();
    void StepTractionControl();
    void StepRevLimiter();
    void StepRevolutions();
    void StepTurbo();
    void StepBoost();
    float DriveWheelsRPM() const;

    void SetUpGearbox();
    int TopGear() const { return int(AllGearsRatio.size()) - 2; }
    float RatioOf(int gear) const;
    void StepTransmission();
    void DriveTheWheels();
    void ShiftAutomatically();
    void SelectDirection(float driveWheelsRPMSum);

    void StepBrakes();

    void SetUpSteering();
    void StepSteering();
    void SpinOnTheSpot();
    float CounterSteer() const;
    float SteerRate(bool helped) const;
    float LimitDrift(float yawRate) const;
    void TurnSteerWheel();

    void CoupleOwnTrailer();
    bool IsTrailerConnector(const Collider& collider) const;

    int _currentGear = NeutralGear;
    float _steerWheelStartXAngle = 0.f;
    Vec3 _startPosition;
    Quat _startRotation;
    Ref<TrailerController> _connectedTrailer; ///< A full truck's own trailer, which `Remove` takes along.
};

} // namespace Zelvan
