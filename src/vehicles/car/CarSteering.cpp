/*
 * Steers the wheels and helps the body turn in a drift. StepSteering() first adjusts the yaw rate,
 * through HelpAngularVelocity() in a fast forward drift or SpinOnTheSpot() outside one, then
 * blends driver input with the drift angle into one wheel angle kept within the lock. The signs of
 * VelocityAngle, the steering input and the yaw rate together tell whether a move deepens or
 * corrects the drift. TurnSteerWheel() only displays the resulting angle.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/wheels/Wheel.h"

#include <algorithm>

namespace Zelvan {
namespace {

constexpr float SmallestHelpedAngle = 0.001f;
constexpr float Sideways = 90.f;
constexpr float RollingSpeed = 1.f; ///< m/s.
constexpr float SpotSpinGain = 5.f;
constexpr float LargestResistedAngle = 150.f;
constexpr float FullResistanceAngle = 60.f;
constexpr float DriftLimitRate = 10.f; ///< Per second, with every wheel on the ground.

bool IsGrounded(const Wheel* wheel) { return wheel->IsGrounded(); }

} // namespace

void CarController::SetUpSteering() {
    SteeringWheels.clear();
    for (Wheel* wheel : Wheels) {
        if (!wheel->IsSteeringWheel()) continue;
        SteeringWheels.push_back(wheel);
        WheelMaxSteerAngle = Math::Max(WheelMaxSteerAngle, std::abs(wheel->SteerPercent));
    }
    if (SteerWheel) _steerWheelStartXAngle = SteerWheel->LocalEulerAngles().x;
}

void CarController::StepSteering() {
    const auto withinLock = [this](float angle) {
        return Math::Clamp(angle, -Steer.MaxSteerAngle, Steer.MaxSteerAngle);
    };
    const float drift = std::abs(VelocityAngle);
    const bool helped = drift > SmallestHelpedAngle && drift < Steer.MaxVelocityAngleForHelp &&
                        CurrentSpeed > Steer.MinSpeedForHelp && _currentGear > NeutralGear;
    if (!helped) SpinOnTheSpot();
    else if (std::ranges::any_of(SteeringWheels, IsGrounded)) HelpAngularVelocity();

    const bool rollingForwards = CurrentSpeed >= RollingSpeed && drift < Sideways;
    const float lockShare =
        Steer.EnableSteerLimit && rollingForwards ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed) : 1.f;
    const float helpAngle = helped ? withinLock(VelocityAngle * Steer.HelpDriftIntensity) : 0.f;
    // With a lock of 30 degrees, a help of 10, a lock share of 0.5 and full input, the target is
    // 10 + 15 = 25.
    const float target = withinLock(helpAngle + lockShare * HorizontalControl() * Steer.MaxSteerAngle);
    const float steered = Math::MoveTowards(CurrentSteerAngle, target, lockShare * SteerRate(helped) * Time::Step);

    // SteerRate() above reads the previous step's change from this pair, so storing it sooner
    // would make that change zero.
    PrevSteerAngle = CurrentSteerAngle;
    CurrentSteerAngle = withinLock(steered + (rollingForwards ? CounterSteer() : 0.f));
    for (Wheel* wheel : SteeringWheels) wheel->SetSteerAngle(CurrentSteerAngle);
}

void CarController::SpinOnTheSpot() {
    if (CurrentSpeed >= Steer.MinSpeedForHelp || CurrentAcceleration <= 0.f || CurrentBrake <= 0.f) return;
    Vec3 spin = RB->AngularVelocity();
    spin.y +=
        Time::Step * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * SpotSpinGain;
    RB->SetAngularVelocity(spin);
}

float CarController::CounterSteer() const {
    // A drift angle that grows by 3 degrees adds 1 degree at a lock of 30.
    return (VelocityAngle - PrevVelocityAngle) * Steer.MaxSteerAngle / Sideways;
}

float CarController::SteerRate(bool helped) const {
    const float gap = VelocityAngle - CurrentSteerAngle;
    const bool closingTheGap = (CurrentSteerAngle - PrevSteerAngle) * gap > 0.f;
    const Curve& rate =
        !helped || closingTheGap ? Steer.SteerChangeSpeedToVelocity : Steer.SteerChangeSpeedFromVelocity;
    return rate.Evaluate(std::abs(gap));
}

void CarController::HelpAngularVelocity() {
    const Vec3 spin = RB->AngularVelocity();
    const float steering = HorizontalControl();
    const float drift = std::abs(VelocityAngle);

    float help = 0.f;
    // Applies unless the driver steers against the sign of the drift angle. The curve gets a yaw
    // rate that is positive when it deepens the drift, on either side, and its effect grows to
    // full at 60 degrees.
    if (steering * VelocityAngle >= 0.f && drift < LargestResistedAngle)
        help += Steer.DriftResistanceCurve.Evaluate(VelocityAngle < 0.f ? spin.y : -spin.y) *
                Math::Clamp01(drift / FullResistanceAngle);
    // The hand brake reads the curve's negative side; SpinOnTheSpot() reads its positive side.
    if (InHandBrake()) help += Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(spin.y));

    const float speedShare = Math::InverseLerp(0.f, Steer.MaxSpeedForMaxAngularHelp, CurrentSpeed);
    RB->SetAngularVelocity(spin.WithY(LimitDrift(spin.y) + help * steering * speedShare * Time::Step));
}

float CarController::LimitDrift(float yawRate) const {
    const bool deepensTheDrift = yawRate * VelocityAngle < 0.f;
    if (Steer.DriftLimitAngle <= 0.f || !deepensTheDrift || Wheels.empty()) return yawRate;
    const float kept = Math::InverseLerp(Steer.DriftLimitAngle, Steer.DriftLimitAngle / 2.f, std::abs(VelocityAngle));
    const float groundedShare = float(std::ranges::count_if(Wheels, IsGrounded)) / float(Wheels.size());
    // At 45 degrees with a limit of 60, half the rate is to be kept; with all wheels grounded and
    // a step of 0.02 s, a yaw rate of 2 moves a fifth of the way to 1, giving 1.8.
    return Math::Lerp(yawRate, yawRate * kept, Time::Step * groundedShare * DriftLimitRate);
}

void CarController::TurnSteerWheel() {
    if (!SteerWheel || Steer.MaxSteerAngle == 0.f) return;
    const float turn = CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    // The tilt is applied outside the turn, so the wheel spins about its own leaning column.
    SteerWheel->SetLocalRotation(Quat::AngleAxis(_steerWheelStartXAngle, Vec3::Right) *
                                 Quat::AngleAxis(turn, Vec3::Back));
}

} // namespace Zelvan
