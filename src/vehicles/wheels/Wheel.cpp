/*
 * Runs one wheel around a physics collider: the physics step turns contact into slip, ground,
 * compression and heat, then sets grip, brake and anti-roll force, while the late frame poses the
 * model. Slip and compression live in shared fields, so contact is read before anything that uses
 * it, and a wheel in the air clears them. Landings too hard for the cushion go to the vehicle's
 * damage controller. Death lets the model fall off as a body of its own, and RestoreObject takes
 * it back.
 */
#include "vehicles/wheels/Wheel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/ground/IGroundEntity.h"

namespace Zelvan {
namespace {

constexpr float SubStepSpeedThreshold = 40.f;
constexpr int SubStepsBelowThreshold = 100, SubStepsAboveThreshold = 20;
constexpr float SideGripOfSpinningTyre = 0.3f;
constexpr float SlipOfSpinningTyre = 2.f; ///< Normalised.
constexpr float AntiRollGain = 3.f;
constexpr float DegreesPerSecondPerRPM = 6.28f;
constexpr float HubLag = 0.3f;
/// The bump stop's rubber and the tyre give way under a blow up to this closing speed, and spare the body, m/s.
constexpr float CushionedSpeed = 8.f;

// Gives slip as a multiple of the slip at peak grip: 0.6 against an extremum of 0.4 is 1.5.
// Without an extremum the result is 0, which avoids a division by zero.
float Normalized(float slip, const WheelFrictionCurve& friction) {
    return friction.ExtremumSlip > 0.f ? slip / friction.ExtremumSlip : 0.f;
}

} // namespace

DEFINE_TYPE(Wheel) {
    FIELDS(SteerPercent, DriveWheel, MaxBrakeTorque, HandBrakeWheel, WheelView, WheelHub, MaxVisualDamageAngle);
    FIELDS(AntiRollBar, AntiRollWheel, MaxSuspensionWheelAngle, DependentSuspension, BrakeSpeed);
}

float Wheel::RPM() const { return WheelCollider->Rpm(); }
float Wheel::Radius() const { return WheelCollider->Radius; }
bool Wheel::IsGrounded() const { return !IsDead() && WheelCollider && WheelCollider->IsGrounded(); }
bool Wheel::HasForwardSlip() const { return CurrentForwardSlip > WheelCollider->ForwardFriction.AsymptoteSlip; }
bool Wheel::HasSideSlip() const { return CurrentSidewaysSlip > WheelCollider->SidewaysFriction.AsymptoteSlip; }

void Wheel::SetCurrentGroundConfig(GroundConfigPtr config) {
    if (config == _currentGroundConfig) return;
    _currentGroundConfig = std::move(config);
    GroundStiffness = _currentGroundConfig->WheelStiffness;
}

void Wheel::SetMotorTorque(float torque, bool force) {
    if (DriveWheel || force) WheelCollider->SetMotorTorque(torque);
}

void Wheel::SetSteerAngle(float degrees) {
    if (IsSteeringWheel()) WheelCollider->SetSteerAngle(SteerPercent * degrees);
}

void Wheel::OnCreate() {
    Vehicle = GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        Log::Error("[Wheel] Parents without CarController");
        SetEnabled(false);
        Destroy(this);
        return;
    }
    WheelCollider = GetComponent<::WheelCollider>();
    ConfigureSubSteps();
    LocalPositionOnAwake = InitialPos = GetTransform().LocalPosition();
    InitDamageObject();

    for (Transform* child : WheelView->Children()) _viewChilds.push_back({child, child->LocalRotation()});
    _initialParent = WheelView->Parent();
    _initialViewPosition = WheelView->LocalPosition();

    SetCurrentGroundConfig(DefaultGroundConfig());
    Vehicle->AfterResetVehicleAction.Subscribe(this, &Wheel::OnResetAction);
    ReadPose();
    // Starting from the real compression spares the first step a false jump. ReadPose must come
    // first, as Compression uses the position it stores.
    SuspensionPos = PrevSuspensionPos = Compression();
}

void Wheel::ConfigureSubSteps() {
    WheelCollider->ConfigureSubsteps(SubStepSpeedThreshold, SubStepsBelowThreshold, SubStepsAboveThreshold);
}

void Wheel::ReadPose() { _localPosition = GetTransform().InverseTransformPoint(WheelCollider->HubPosition()); }

float Wheel::Compression() const {
    const float top = WheelCollider->Center.y;
    return Math::InverseLerp(top - WheelCollider->Suspension.Distance, top, _localPosition.y);
}

void Wheel::OnPhysicsStep() {
    ReadPose();
    if (WheelCollider->IsGrounded()) {
        ReadContact();
        FeelLanding();
    } else {
        LoseContact();
    }
    const float heat = HasForwardSlip() || HasSideSlip() ? 1.f : 0.f;
    WheelTemperature = Math::MoveTowards(WheelTemperature, heat, TemperatureChangeSpeed * Time::Step);
    AdaptGrip();
    RampBrake();
    ResistRoll();
}

void Wheel::ReadContact() {
    _hit = *WheelCollider->GroundHit();
    // Averaging with the last value smooths the reading, and its sign is dropped: 0.2 followed by
    // -0.6 gives 0.4.
    CurrentForwardSlip = (CurrentForwardSlip + std::abs(_hit.ForwardSlip)) / 2.f;
    CurrentSidewaysSlip = (CurrentSidewaysSlip + std::abs(_hit.SidewaysSlip)) / 2.f;
    ForwardSlipNormalized = Normalized(CurrentForwardSlip, WheelCollider->ForwardFriction);
    SidewaysSlipNormalized = Normalized(CurrentSidewaysSlip, WheelCollider->SidewaysFriction);
    SlipNormalized = Math::Max(ForwardSlipNormalized, SidewaysSlipNormalized);
    HitPoint = _hit.Point;

    const IGroundEntity* ground = _hit.Collider ? GroundDetection::GetGroundEntity(_hit.Collider->Object()) : nullptr;
    SetCurrentGroundConfig(ground ? ground->GetGroundConfig(HitPoint) : DefaultGroundConfig());

    PrevSuspensionPos = SuspensionPos;
    SuspensionPos = Compression();
    SuspensionPosDiff = SuspensionPos - PrevSuspensionPos;
}

// What the cushion cannot take strikes the underside by the wheel, as a hit of the body on the ground would.
void Wheel::FeelLanding() {
    const float closing = _hit.BumpStopSpeed;
    if (closing <= CushionedSpeed) return;
    auto* damage = Vehicle->GetComponent<VehicleDamageController>();
    if (!damage) return;

    // The cushion takes its part as energy, so by squares of speed: closing at 10 m/s leaves
    // sqrt(100 - 64) = 6 m/s, and the impulse shrinks to 6/10 with it.
    const float left = std::sqrt(closing * closing - CushionedSpeed * CushionedSpeed);
    Collider* ground = _hit.Collider.Get();
    _landing.Collider = ground;
    _landing.Body = ground ? ground->AttachedBody() : nullptr;
    _landing.Object = _landing.Body ? &_landing.Body->Object() : ground ? &ground->Object() : nullptr;
    _landing.RelativeVelocity = _hit.Normal * left;
    _landing.Impulse = _hit.Normal * (_hit.BumpStopImpulse * left / closing);
    _landing.Contacts.resize(1);
    _landing.Contacts[0] = {_hit.Point, _hit.Normal, nullptr, ground};
    damage->OnCollision(_landing, false);
}

void Wheel::LoseContact() {
    CurrentForwardSlip = CurrentSidewaysSlip = 0.f;
    SlipNormalized = ForwardSlipNormalized = SidewaysSlipNormalized = 0.f;
    // Zero stands for a fully extended spring, so on touching down the first difference is the
    // whole compression.
    SuspensionPos = PrevSuspensionPos = SuspensionPosDiff = 0.f;
    SetCurrentGroundConfig(DefaultGroundConfig());
}

void Wheel::AdaptGrip() {
    // Spinning costs side grip: at a normalised forward slip of 1 it is whole, at 1.5 it is 0.65
    // and at 2 it is 0.3, before the ground's stiffness.
    const float sideGrip = Math::Lerp(SideGripOfSpinningTyre, 1.f, SlipOfSpinningTyre - ForwardSlipNormalized);
    WheelCollider->ForwardFriction.Stiffness = GroundStiffness;
    WheelCollider->SidewaysFriction.Stiffness = GroundStiffness * sideGrip;
}

void Wheel::RampBrake() {
    const float applied = WheelCollider->BrakeTorque();
    const float ramped = Math::Lerp(applied, CurrentBrakeTorque, BrakeSpeed * Time::Step);
    // Braking builds up gradually but lets go at once: with BrakeSpeed * Time::Step at 0.2, 100 on
    // the way to 200 becomes 120, while a wish for 50 is applied directly.
    WheelCollider->SetBrakeTorque(CurrentBrakeTorque > applied ? ramped : CurrentBrakeTorque);
}

void Wheel::ResistRoll() {
    RigidBody* body = WheelCollider->AttachedBody();
    if (!IsGrounded() || !AntiRollWheel || !body || body->IsSleeping()) return;
    // The more compressed side is pushed up: 0.7 against 0.5, with a bar of 1 and a mass of 1000
    // kg, gives 600 N. A partner that points back here gets the opposite force.
    const float force = (SuspensionPos - AntiRollWheel->SuspensionPos) * AntiRollBar * AntiRollGain * body->Mass();
    body->AddForceAtPosition(GetTransform().Up() * force, GetTransform().Position());
}

// Each call advances the stored angle, so call it once a frame. Wrapping at 360 keeps the float
// from losing precision.
Quat Wheel::Spin() {
    _currentRotateAngle = Math::Repeat(_currentRotateAngle + RPM() * Time::Delta() * DegreesPerSecondPerRPM, 360.f);
    return Quat::AngleAxis(_currentRotateAngle, Vec3::Right);
}

float Wheel::Camber() const {
    const float x = GetTransform().LocalPosition().x;
    if (DependentSuspension && AntiRollWheel) {
        // Two wheels paired with each other get the same tilt, as sign and difference flip
        // together: 0.8 and 0.4 with a maximum of 10 degrees give 2 degrees each.
        const float side = Math::Sign(x - AntiRollWheel->GetTransform().LocalPosition().x);
        return side * (SuspensionPos - AntiRollWheel->SuspensionPos) * 0.5f * MaxSuspensionWheelAngle;
    }
    return Math::Sign(x) * (SuspensionPos - 0.5f) * MaxSuspensionWheelAngle;
}

void Wheel::OnLateFrame() {
    if (!Vehicle->VehicleIsVisible() || !WheelView) return;
    ReadPose();
    // Read before the model moves; taken later it would equal the new position, and the hub would
    // lose its lag.
    const Vec3 lastPosition = WheelView->LocalPosition();
    const Quat aim = Quat::AngleAxis(Camber(), Vec3::Forward) * Quat::AngleAxis(WheelCollider->SteerAngle(), Vec3::Up);
    WheelView->SetLocalPose(_localPosition, aim * Spin());
    if (WheelHub) WheelHub->SetLocalPose(Lerp(lastPosition, _localPosition, HubLag), aim);
}

void Wheel::SetDamage(float damage) {
    MoveableDO::SetDamage(damage);
    if (InitHealth <= 0.f) return;
    // Bends add up from hit to hit: 25 of 100 health with a maximum of 10 degrees turns the parts
    // by 2.5 more.
    const float bend = MaxVisualDamageAngle * GetClampedDamage(damage) / InitHealth;
    for (const ViewChild& child : _viewChilds)
        if (child.Model) child.Model->Rotate({0.f, bend, 0.f});
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    LoseContact();
    _hit = {};
    SetEnabled(false);
    WheelCollider->SetEnabled(false);
    if (!WheelView) return;

    // Detached before it gets a body, so that it falls by itself and not as part of the vehicle.
    WheelView->SetParent(nullptr);
    if (auto* collider = WheelView->GetComponentInChildren<Collider>(Inactive::Include)) collider->SetEnabled(true);
    WheelView->Object().GetOrAddComponent<RigidBody>().SetMass(WheelCollider->Mass);
}

void Wheel::RestoreObject() {
    MoveableDO::RestoreObject();
    for (const ViewChild& child : _viewChilds)
        if (child.Model) child.Model->SetLocalRotation(child.InitialRotation);
    SetEnabled(true);
    WheelCollider->SetEnabled(true);
    ConfigureSubSteps();
    // The parent tells whether the model had come off; one still in place needs nothing more.
    if (!WheelView || WheelView->Parent() == _initialParent.Get()) return;

    if (auto* collider = WheelView->GetComponentInChildren<Collider>(Inactive::Include)) collider->SetEnabled(false);
    DestroyImmediate(WheelView->GetComponent<RigidBody>());
    WheelView->SetParent(_initialParent);
    // At once, since a vehicle that no camera sees does not pose its wheels.
    WheelView->SetLocalPose(_initialViewPosition, Quat::Identity);
}

void Wheel::OnResetAction() {
    // Otherwise slip from before the reset would fade only by halves over the next grounded steps.
    CurrentForwardSlip = CurrentSidewaysSlip = SlipNormalized = 0.f;
    SetCurrentGroundConfig(DefaultGroundConfig());
}

} // namespace Zelvan
