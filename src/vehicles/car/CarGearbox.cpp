/*
 * Passes engine torque to the drive wheels and picks the gear. StepTransmission() drives the
 * wheels first and shifts afterwards, so a gear it picks acts on them from the next step.
 * NextGear() and PrevGear() set the change timer, and no torque is passed on while InChangeGear()
 * holds; SelectDirection() calls SetCurrentGear() directly and so switches between neutral, first
 * and reverse without that pause.
 */
#include "engine/core/Time.h"
#include "vehicles/car/CarController.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float OverrunRPM = 400.f; ///< How far, at the engine, a wheel may run ahead before it is held back.
constexpr float SlipThatHoldsTheGear = 0.9f;
constexpr float CoupledRPMShare = 0.5f;
constexpr float StallingMargin = 10.f; ///< rpm below idle.
constexpr float StandstillSpeed = 1.f; ///< m/s.

} // namespace

void CarController::SetUpGearbox() {
    // Reverse comes first and neutral second, the order RatioOf() counts on. The negative reverse
    // ratio turns torque and wheel speed around without a special case.
    AllGearsRatio = {-Gearbox.ReversGearRatio * Gearbox.MainRatio, 0.f};
    for (float ratio : Gearbox.GearsRatio) AllGearsRatio.push_back(ratio * Gearbox.MainRatio);
    DriveWheels.clear();
    for (Wheel* wheel : Wheels)
        if (wheel->DriveWheel) DriveWheels.push_back(wheel);
}

float CarController::RatioOf(int gear) const {
    return gear >= ReverseGear && gear <= TopGear() ? AllGearsRatio[size_t(gear - ReverseGear)] : 0.f;
}

void CarController::SetCurrentGear(int gear) {
    if (gear == _currentGear) return;
    _currentGear = gear;
    OnChangeGearAction.Raise(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || _currentGear >= TopGear()) return;
    SetCurrentGear(_currentGear + 1);
    ChangeGearTimer = Gearbox.ChangeUpGearTime;
    PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || _currentGear <= ReverseGear) return;
    SetCurrentGear(_currentGear - 1);
    ChangeGearTimer = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission() {
    DriveTheWheels();
    if (InChangeGear()) ChangeGearTimer -= Time::Step;
    if (!InChangeGear() && Gearbox.AutomaticGearBox) ShiftAutomatically();
}

void CarController::DriveTheWheels() {
    const float ratio = RatioOf(_currentGear);
    const bool missingGear = !Gearbox.HasRGear && _currentGear < NeutralGear;
    // A ratio of 0 must end here, because the code below divides by it.
    if (CurrentAcceleration == 0.f || missingGear || InChangeGear() || ratio == 0.f) {
        for (Wheel* wheel : DriveWheels) wheel->SetMotorTorque(0.f);
        return;
    }

    const float torque = CurrentAcceleration * CurrentMotorTorque() * MaxMotorTorque * ratio;
    const float engineRPMAtWheel = EngineRPM / ratio;
    // At 3000 rpm and a ratio of 10 the wheel may turn at 300 + 40 = 340 rpm; at 374 the overrun
    // is 1.1 and the torque becomes -0.1 of itself, which holds the wheel back.
    const float allowedRPM = std::abs(OverrunRPM / ratio) + std::abs(engineRPMAtWheel);
    for (Wheel* wheel : DriveWheels) {
        const float overrun = wheel->RPM() * engineRPMAtWheel > 0.f ? std::abs(wheel->RPM()) / allowedRPM : 0.f;
        wheel->SetMotorTorque(overrun >= 1.f ? torque * (1.f - overrun) : torque);
    }
}

void CarController::ShiftAutomatically() {
    bool slipping = false, grounded = false;
    float rpmSum = 0.f;
    for (const Wheel* wheel : DriveWheels) {
        slipping |= wheel->ForwardSlipNormalized > SlipThatHoldsTheGear;
        grounded |= wheel->IsGrounded();
        rpmSum += wheel->RPM();
    }

    // A car that rolls back on a hill revs freely, and would run through its gears until it is too weak to stop.
    const bool wheelsKeepUp = DriveWheelsRPM() * RatioOf(_currentGear) > EngineRPM * CoupledRPMShare;
    const bool mayShiftUp =
        _currentGear < TopGear() && (_currentGear == NeutralGear || (_currentGear > NeutralGear && wheelsKeepUp));
    const bool mayShiftDown =
        _currentGear > FirstGear || (_currentGear == FirstGear && EngineRPM + StallingMargin <= MinRPM());
    if (grounded && !slipping && mayShiftUp && EngineRPM > Engine.RPMToNextGear) {
        NextGear();
    } else if (mayShiftDown) {
        // At 2000 rpm, going from a ratio of 8 to 12 would give 3000. Demanding RPMToPrevGearDiff
        // of room below the upshift point keeps the gears from hunting up and down. From first the
        // lower ratio is 0, and so is this value.
        const float rpmInLowerGear = EngineRPM / RatioOf(_currentGear) * RatioOf(_currentGear - 1);
        if (Engine.RPMToNextGear > rpmInLowerGear + Engine.RPMToPrevGearDiff) PrevGear();
    }
    SelectDirection(rpmSum);
}

void CarController::SelectDirection(float driveWheelsRPMSum) {
    if (_currentGear == NeutralGear) {
        if (CurrentBrake > 0.f) SetCurrentGear(ReverseGear);
        else if (CurrentAcceleration > 0.f) SetCurrentGear(FirstGear);
        return;
    }
    const bool stoppedReversing = _currentGear == ReverseGear && driveWheelsRPMSum >= 0.f;
    // In automatic reverse the pedals are swapped, so zero acceleration here means that the brake
    // pedal is released.
    if ((stoppedReversing || CurrentSpeed < StandstillSpeed) && CurrentAcceleration == 0.f) SetCurrentGear(NeutralGear);
}

} // namespace Zelvan
