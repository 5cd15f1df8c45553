/*
 * Keeps a two-wheeled car upright by setting its roll rate, moves its centre of mass with the
 * rider's lean and watches for crashes. Each physics step follows the car's own step, then tests
 * for a crash before it balances; after a crash the balancing stops until `EndCrash`, which a
 * reset or a repair calls. Every frame the handlebar and forks are posed from the rest poses that
 * `Initialize` saved.
 */
#include "vehicles/bike/BikeController.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/extensions/SceneExtentions.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float SlideOfFullLean = 5.f;     ///< Degrees.
constexpr float WalkingAcceleration = 5.f; ///< m/s².
constexpr float WakingTorque = -0.001f;
constexpr float ForkFollowShare = 0.5f; ///< Per frame.

Vec3 HubOf(const Wheel& wheel) { return wheel.WheelCollider->HubPosition(); }

} // namespace

DEFINE_TYPE(BikeController) {
    FIELDS(Bike, Handlebar, FrontFork, RearForkParent, RearFork, FrontComPosition, RearComPosition);
}

Wheel& BikeController::FrontWheel() const { return *Wheels.at(0); }
Wheel& BikeController::RearWheel() const { return *Wheels.at(1); }

void BikeController::Initialize() {
    CarController::Initialize();
    if (!RearForkParent) MakeRearForkPivot();
    _handlebarAwakeRotation = Handlebar->LocalRotation();
    _frontForkAwakePosition = FrontFork->LocalPosition();

    const Vec3 toWheel = RearFork->InverseTransformPoint(RearWheel().GetTransform().Position());
    const Vec3 angles = Quat::LookRotation(-toWheel).EulerAngles();
    // The pitch is stored negated so that it cancels the rest direction later. If the wheel lies
    // straight behind at a pitch of 10 degrees, -10 is kept, and the same direction in
    // `OnLateFrame` gives no swing.
    _rearForkAwakeLockRotation = Quat::Euler(angles.WithX(-angles.x));
    _initialized = true;
}

void BikeController::MakeRearForkPivot() {
    RearForkParent = &SceneObject::Create(RearFork->Object().Name + "_Parent", RearFork->Parent()).GetTransform();
    // The pivot sits where the fork does but does not turn with it, which gives a steady frame for
    // measuring the hub's direction.
    RearForkParent->SetLocalPosition(RearFork->LocalPosition());
    RearFork->SetParent(RearForkParent);
}

void BikeController::OnPhysicsStep() {
    if (!_active) return;
    CarController::OnPhysicsStep();
    const Vec3 velocity = GetTransform().InverseTransformDirection(RB->Velocity());
    // Stored before the early returns, so that the history stays current during a crash too.
    const Vec3 previousVelocity = std::exchange(_prevVelocity, velocity);
    if (InCrash || FrontWheel().IsDead() || RearWheel().IsDead()) return;
    if (IsCrashing(velocity, previousVelocity)) return Crash();

    const float roll = Roll();
    if (CarControl) FollowRider();
    if (CurrentGear() == ReverseGear) WalkBackwards(velocity);
    KeepWheelsBelow(roll);
    Balance(roll);
}

bool BikeController::IsCrashing(Vec3 velocity, Vec3 previousVelocity) const {
    // The limit is squared: 100 stands for a change of 10 m/s within one step. A dead stop from 12
    // m/s gives 144 and is a crash.
    const bool jolted = (velocity - previousVelocity).SquaredLength() > Bike.MaxSqrGForceForCrash;
    return jolted || (VehicleIsGrounded && velocity.z < -Bike.MaxReverseSpeedForCrash);
}

void BikeController::Crash() {
    InCrash = true;
    OnCrashAction.Raise();
    BlockControl = true;
    // Undoes any shift that the rider's lean gave the centre of mass.
    RB->SetCenterOfMass(COM->LocalPosition());
}

void BikeController::EndCrash() {
    InCrash = BlockControl = false;
    // An instant repair keeps the speed, which must not count as a jolt.
    _prevVelocity = GetTransform().InverseTransformDirection(RB->Velocity());
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    // Comes after the car's reset, so the velocity remembered here is the one the reset left.
    EndCrash();
}

float BikeController::Roll() const {
    Vec3 groundNormal;
    for (const Wheel* wheel : Wheels)
        if (wheel->IsGrounded()) groundNormal += wheel->GetHit().Normal;
    if (groundNormal == Vec3::Zero) groundNormal = Vec3::Up;
    // Positive when the bike leans to its left. With no wheel on the ground it is measured against
    // the world's up.
    return SignedAngle(groundNormal, GetTransform().Up(), GetTransform().Forward());
}

void BikeController::FollowRider() {
    // `Balance` adds these to the spin once per step, hence the step time: 2 rad/s² at 0.02 s is
    // 0.04 rad/s a step. Yaw needs only the front wheel in the air, pitch needs the whole bike
    // there.
    _additionalYawAngular =
        FrontWheel().IsGrounded() ? 0.f : Bike.MaxYawAngularInAir * Time::Step * CarControl->Horizontal();
    _additionalPitchAngular = VehicleIsGrounded ? 0.f : Bike.MaxPitchAngularInAir * Time::Step * CarControl->Pitch();
    if (VehicleIsGrounded) RB->SetCenterOfMass(RidersCenterOfMass());
}

Vec3 BikeController::RidersCenterOfMass() const {
    const float lean = CarControl->Pitch();
    if (lean == 0.f) return COM->LocalPosition();

    const float noseUp = FrontWheel().GetTransform().Position().y - RearWheel().GetTransform().Position().y;
    // Leaning back with the front wheel 0.5 m up and a limit of 1 m gives 0.5, halfway from the
    // rear point to the normal centre. At the full limit the lean has no effect, which keeps a
    // wheelie from being driven ever further.
    const float achieved = Math::InverseLerp(0.f, Bike.MaxHeightDiffWheelsForChangeCom, lean > 0.f ? -noseUp : noseUp);
    return Lerp((lean > 0.f ? FrontComPosition : RearComPosition)->LocalPosition(), COM->LocalPosition(), achieved);
}

void BikeController::WalkBackwards(Vec3 localVelocity) {
    // The tiny torque only gets a standing wheel going; the reversing speed itself is written to
    // the body below.
    RearWheel().SetMotorTorque(RearWheel().RPM() == 0.f ? WakingTorque : 0.f);
    const float target = CarControl ? -Bike.TargetReverseSpeed * CarControl->BrakeReverse() : 0.f;
    localVelocity.z = Math::MoveTowards(localVelocity.z, target, WalkingAcceleration * Time::Step);
    RB->SetVelocity(GetTransform().TransformDirection(localVelocity));
}

void BikeController::Balance(float roll) {
    // On the ground a slide to the right, as in a left bend, asks for a lean to the left. A drift
    // of 2.5 degrees asks for half the full lean: with 40 degrees from the curve and a roll of 5,
    // the error is 15.
    const float leanShare =
        FrontWheel().IsGrounded() ? Math::Clamp(VelocityAngle / SlideOfFullLean, -1.f, 1.f) : -HorizontalControl();
    const float error = Bike.SpeedRollAngle.Evaluate(CurrentSpeed) * leanShare - roll;

    Vec3 spin = GetTransform().InverseTransformDirection(RB->AngularVelocity());
    spin.x += _additionalPitchAngular;
    // Replaces the roll rate rather than adding to it. The curve has to fall towards 0 for small
    // errors, or the bike would flick from side to side around its target.
    spin.z = Math::Sign(error) * Bike.RollAngualrLimit.Evaluate(std::abs(error));
    RB->SetAngularVelocity(GetTransform().TransformDirection(spin) + Vec3::Up * _additionalYawAngular);
}

void BikeController::KeepWheelsBelow(float roll) {
    // Moves the wheels towards the side the bike leans to: a roll of 45 degrees gives half the
    // full offset.
    const float offset = -Bike.WheelOffsetInMaxRoll * Math::Clamp(roll / 90.f, -1.f, 1.f);
    for (Wheel* wheel : Wheels) TransformExtensions::SetLocalX(wheel->GetTransform(), offset);
}

void BikeController::OnLateFrame() {
    if (!_initialized || !VehicleIsVisible()) return;
    Handlebar->SetLocalRotation(_handlebarAwakeRotation * Quat::AngleAxis(CurrentSteerAngle, Vec3::Up));
    if (!FrontWheel().IsDead()) {
        const Vec3 travel = FrontWheel().GetTransform().InverseTransformPoint(HubOf(FrontWheel()));
        FrontFork->SetLocalPosition(
            Lerp(FrontFork->LocalPosition(), travel + _frontForkAwakePosition, ForkFollowShare));
    }
    if (!RearWheel().IsDead()) {
        const Vec3 toHub = RearForkParent->InverseTransformPoint(HubOf(RearWheel()));
        // The sideways part is dropped because `KeepWheelsBelow` shifts the wheels along x, which
        // would otherwise twist the fork.
        const Quat swung = _rearForkAwakeLockRotation * Quat::LookRotation(-toHub.WithX(0.f));
        RearFork->SetLocalRotation(Slerp(RearFork->LocalRotation(), swung, ForkFollowShare));
    }
}

} // namespace Zelvan
