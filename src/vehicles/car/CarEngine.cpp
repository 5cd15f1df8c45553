/*
 * Turns the pedals into throttle, revolutions, load, turbo and boost, which CurrentMotorTorque()
 * folds into the torque that the gearbox hands to the drive wheels. StepEngine() runs the live
 * engine and passes to StepStoppedEngine() while it is off, where a pressed throttle begins the
 * start sequence. The steps share CurrentAcceleration, EngineRPM and InCutOff and overwrite them
 * in turn, so their order matters. SetUpEngine() needs DriveWheels already filled, which
 * SetUpGearbox() does.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "vehicles/car/CarController.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float ThrottleThatStarts = 0.5f;
constexpr float LightThrottle = 0.1f;
constexpr float ThrottleForTurbo = 0.2f;
constexpr float FreeRevvingLead = 1000.f; ///< How far ahead of itself an unloaded engine aims, rpm.
constexpr float FullLoadGap = 300.f;      ///< rpm.
constexpr float SlipThatCutsAllTorque = 2.f;
constexpr float TractionControlBand = 0.5f; ///< The range of slip over which the torque fades.
constexpr float ThousandsPerRPM = 0.001f;

} // namespace

void CarController::SetUpEngine() {
    // The torque is shared equally, so 400 over two drive wheels gives 200 each; a car without
    // drive wheels gets 0 instead of a division by zero.
    MaxMotorTorque = DriveWheels.empty() ? 0.f : Engine.MaxMotorTorque / float(DriveWheels.size());
    BoostAmount = Engine.BoostAmount;
    if (!StartEngineInAwake) return;
    EngineIsOn = true;
    EngineRPM = MinRPM();
}

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent : 1.f;
}

float CarController::CurrentMotorTorque() const {
    const float turbo = 1.f + CurrentTurbo * Engine.TurboAdditionalTorque;
    const float boost = InBoost ? 1.f + Engine.BoostAdditionalPower : 1.f;
    const float traction = Steer.TCS > 0.f ? TCSMultiplayer : 1.f;
    // Fades from 1 at half the speed limit to 0 at the limit: with a limit of 40, a speed of 30
    // leaves half the torque.
    const float limiter =
        Engine.SpeedLimit > 0.f ? Math::InverseLerp(Engine.SpeedLimit, Engine.SpeedLimit / 2.f, CurrentSpeed) : 1.f;
    return Engine.MotorTorqueFromRpmCurve.Evaluate(EngineRPM * ThousandsPerRPM) * turbo * boost * traction * limiter;
}

void CarController::StartEngine() {
    if (!StartEngineRoutine) StartEngineRoutine = StartRoutine(RunStartSequence());
}

// Revs climb with the square of the elapsed share, so halfway through they stand at a quarter of
// idle. A delay of zero skips the loop and its division.
Routine CarController::RunStartSequence() {
    OnStartEngineAction.Raise(StartEngineDellay);
    for (float elapsed = 0.f; elapsed < StartEngineDellay;) {
        elapsed += Time::Delta();
        const float progress = Math::Clamp01(elapsed / StartEngineDellay);
        EngineRPM = MinRPM() * progress * progress;
        co_await NextFrame{};
    }
    EngineRPM = MinRPM();
    // Health is the chance of starting: at 0.7 about seven tries in ten succeed. The separate test
    // for zero matters because a random value of 0 would otherwise start a dead engine.
    EngineIsOn = !EngineDamageableObject || (EngineHealth() > 0.f && EngineHealth() >= Random::Value());
}

void CarController::StopEngine() {
    EngineIsOn = false;
    EngineRPM = 0.f;
    OnStopEngineAction.Raise();
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= Random::Value()) BackFireAction.Raise();
}

void CarController::StepEngine() {
    if (!EngineIsOn) return StepStoppedEngine();
    ReadPedals();
    StepTractionControl();
    CurrentAcceleration *= EngineHealth();
    StepRevLimiter();
    StepRevolutions();
    // Revs that are still at or above the cut-off restart the timer, so it runs out only after
    // they have dropped below.
    if (EngineRPM >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        InCutOff = true;
        CutOffTimer = Engine.CutOffTime;
    }
    if (Engine.EnableTurbo) StepTurbo();
    StepBoost();
}

void CarController::StepStoppedEngine() {
    // Otherwise a car that is left at full throttle would go on puffing and roaring.
    EngineLoad = 0.f;
    InBoost = false;
    // The start sequence drives EngineRPM while it runs, so the reset below must not wipe its
    // climb.
    if (StartEngineRoutine) return;
    EngineRPM = CurrentTurbo = CurrentBrake = CurrentAcceleration = 0.f;
    if (CarControl && CarControl->Acceleration() > ThrottleThatStarts) StartEngine();
}

void CarController::ReadPedals() {
    CurrentAcceleration = IsDriven() ? CarControl->Acceleration() : 0.f;
    CurrentBrake = IsDriven() ? CarControl->BrakeReverse() : 0.f;
    // In automatic reverse the brake pedal drives and the accelerator brakes, so later code can
    // treat CurrentAcceleration as drive in both directions.
    if (Gearbox.AutomaticGearBox && _currentGear < NeutralGear) std::swap(CurrentAcceleration, CurrentBrake);
}

void CarController::StepTractionControl() {
    TCSMultiplayer = 1.f;
    if (Steer.TCS <= 0.f || CurrentAcceleration <= LightThrottle || DriveWheels.empty()) return;
    float slip = 0.f;
    for (const Wheel* wheel : DriveWheels) slip += wheel->ForwardSlipNormalized / float(DriveWheels.size());
    // With TCS at 0.2, an average slip of 1.75 gives 0.5 - 0.2 = 0.3 of the torque; a slip of 2 or
    // more gives none.
    TCSMultiplayer = Math::Clamp01((SlipThatCutsAllTorque - slip) / TractionControlBand - Steer.TCS);
}

void CarController::StepRevLimiter() {
    if (!InCutOff) return;
    if (CutOffTimer > 0.f) {
        CutOffTimer -= Time::Step;
        EngineRPM = Math::Lerp(EngineRPM, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * Time::Step);
    } else {
        EngineRPM = Engine.TargetCutOffRPM;
        InCutOff = false;
    }
}

float CarController::DriveWheelsRPM() const {
    float sum = 0.f;
    int count = 0;
    for (const Wheel* wheel : DriveWheels) {
        if (!wheel->Enabled()) continue;
        sum += wheel->RPM();
        ++count;
    }
    return count > 0 ? sum / float(count) : MinRPM();
}

void CarController::StepRevolutions() {
    EngineLoad = 0.f;
    if (InCutOff) return;

    const float wheelRPM = DriveWheelsRPM();
    // The wheels set the revs when they turn the way the gear drives: 300 rpm at a ratio of 10
    // aims for 3000. The hand brake keeps that tie even when they stand still, which brings the
    // target down to idle.
    const bool coupledToWheels = wheelRPM * float(_currentGear) > 0.f || InHandBrake();
    if (!Gearbox.HasRGear && _currentGear == ReverseGear) TargetRPM = 0.f;
    else if (coupledToWheels) TargetRPM = std::abs(wheelRPM * RatioOf(_currentGear));
    else TargetRPM = (EngineRPM + FreeRevvingLead) * CurrentAcceleration;
    TargetRPM = Math::Clamp(TargetRPM, MinRPM(), MaxRPM());

    const bool pulling = std::abs(CurrentAcceleration) > LightThrottle && TargetRPM > EngineRPM;
    const float rate = pulling ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow;
    // Taken before EngineRPM moves, since that narrows the gap: 150 rpm short at full throttle is
    // a load of 0.5, and falling revs make it negative.
    EngineLoad = Math::Clamp((TargetRPM - EngineRPM) / FullLoadGap, -1.f, 1.f) * CurrentAcceleration;
    EngineRPM = Math::Lerp(EngineRPM, TargetRPM, rate * Time::Step);
}

void CarController::StepTurbo() {
    const bool offThrottle = InChangeGear() || CurrentAcceleration < ThrottleForTurbo;
    const float target = offThrottle ? 0.f : Math::InverseLerp(0.f, Engine.CutOffRPM, EngineRPM);
    const float rate = target > CurrentTurbo ? target * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    CurrentTurbo = Math::Lerp(CurrentTurbo, target, rate * Time::Step);
}

void CarController::StepBoost() {
    InBoost = Engine.EnableBoost && IsDriven() && CarControl->Boost() && BoostAmount > 0.f;
    if (InBoost) BoostAmount = Math::Max(0.f, BoostAmount - Time::Step);
}

} // namespace Zelvan
