/*
 * Holds a wheel's settings and state and ties it to a body. Enabling it or changing its parent
 * runs `Attach`, which enters the wheel in the `Wheels` of the nearest body that has an actor;
 * `Detach` takes it out. The torque, steering and speed setters keep the old value when the new
 * one is not finite.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/BodyActor.h"

DEFINE_TYPE(WheelCollider) {
    type.Order(EngineExecutionOrder);
    FIELDS(Center, Radius, Mass, Suspension, ForceAppPointDistance, DampingRate, ForwardFriction, SidewaysFriction);
}

namespace {

constexpr float RpmPerRadianPerSecond = 30.f / Math::Pi;

} // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    // Dividing only below the extremum keeps an `ExtremumSlip` of 0 from dividing by zero. With
    // the default curve, slip 0.2 gives share 0.5 and 1 * 0.5 * 1.5 = 0.75; slip 0.6 is halfway
    // down the fall and gives 0.75 too.
    const float share = slip < ExtremumSlip ? slip / ExtremumSlip : 1.f;
    const float fall = slip >= AsymptoteSlip ? 1.f : Math::InverseLerp(ExtremumSlip, AsymptoteSlip, slip);
    const float value =
        share < 1.f ? ExtremumValue * share * (2.f - share) : Math::SmoothStep(ExtremumValue, AsymptoteValue, fall);
    // Written so that a curve with a NaN in it gives no grip.
    return Math::Max(0.f, value * Stiffness);
}

bool WheelCollider::Accepts(float value, const char* what) const {
    if (!std::isfinite(value)) Log::Error("{}: refused a {} that is not finite", DebugName(), what);
    return std::isfinite(value);
}

void WheelCollider::SetMotorTorque(float torque) {
    if (Accepts(torque, "motor torque")) _motorTorque = torque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (!Accepts(torque, "brake torque")) return;
    torque = Math::Max(torque, 0.f);
    // A sleeping body held by its brake would not notice that the brake eased. The test needs the
    // old torque, so it precedes the assignment.
    if (_body && torque < _brakeTorque) _body->WakeUp();
    _brakeTorque = torque;
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (Accepts(degrees, "steer angle")) _steerAngle = degrees;
}

float WheelCollider::Rpm() const { return _body && _body->IsSleeping() ? 0.f : _spin * RpmPerRadianPerSecond; }

void WheelCollider::SetRpm(float rpm) {
    if (Accepts(rpm, "spin")) _spin = rpm / RpmPerRadianPerSecond;
}

Vec3 WheelCollider::HubPosition() const {
    return GetTransform().TransformPoint(Center + Vec3::Down * (Suspension.Distance - _compression));
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    position = HubPosition();
    rotation = GetTransform().Rotation() * Quat::Euler(_spinAngle, _steerAngle, 0.f);
}

RigidBody* WheelCollider::AttachedBody() const { return _body ? _body.Get() : GetComponentInParent<RigidBody>(); }

void WheelCollider::ConfigureSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    _substepSpeed = speedThreshold;
    _substepsBelow = stepsBelow;
    _substepsAbove = stepsAbove;
}

void WheelCollider::OnEnable() { Attach(); }

// Contact, spin and first guess are dropped, so a wheel enabled again starts without them;
// torques, steering and compression stay.
void WheelCollider::OnDisable() {
    Detach();
    _hit.reset();
    _spin = 0.f;
    _impulse = {};
}

void WheelCollider::OnParentChanged() { Attach(); }

void WheelCollider::Attach() {
    BodyActor* body = IsActiveAndEnabled() ? BodyActor::Nearest(GetTransform()) : nullptr;
    // Covers having no body before and after, and prevents a second entry in the same body's list.
    if (body == BodyActor::Of(_body)) return;
    Detach();
    if (!body) return;
    _body = &body->Owner;
    body->Wheels.push_back(this);
    body->Wake();
}

void WheelCollider::Detach() {
    if (BodyActor* body = BodyActor::Of(_body)) {
        std::erase(body->Wheels, this);
        // It may have been resting on this wheel.
        body->Wake();
    }
    _body = nullptr;
}
