/*
 * Holds a body's settings and passes them on to an actor that exists while the component is
 * enabled. Setters store the value and note on the actor what has to be worked out again; getters
 * read the actor after bringing it up to date. Without an actor, the getters fall back on the
 * transform and on stored values. Forces are not applied at once but gathered on the actor as
 * gains in velocity and spin.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/PhysicsWorld.h"

DEFINE_TYPE(RigidBody) {
    type.Order(EngineExecutionOrder);
    FIELDS(_mass, _drag, _angularDrag, _useGravity, _isKinematic, _constraints);
    FIELDS(_hasOwnCenter, _centerOfMass, _hasOwnInertia, _inertia);
}

namespace {

constexpr float LeastMass = 1e-4f;

bool IsOverTime(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
bool DependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

} // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

// Logs and refuses values that are not finite, so that a NaN never enters the stored settings or
// the simulation.
bool RigidBody::Accepts(bool finite, const char* what) const {
    if (!finite) Log::Error("{}: refused a {} that is not finite", DebugName(), what);
    return finite;
}

void RigidBody::MassChanged() {
    if (_actor) _actor->Note(BodyActor::Inertia);
}

void RigidBody::SetMass(float kilograms) {
    if (kilograms == _mass || !Accepts(std::isfinite(kilograms), "mass")) return;
    // The lower bound keeps divisions by the mass finite: a mass of 0 becomes 0.0001 kg.
    _mass = Math::Max(kilograms, LeastMass);
    MassChanged();
}

void RigidBody::SetDrag(float drag) {
    if (Accepts(std::isfinite(drag), "drag")) _drag = drag;
}

void RigidBody::SetAngularDrag(float drag) {
    if (Accepts(std::isfinite(drag), "drag")) _angularDrag = drag;
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (useGravity != _useGravity) WakeUp();
    _useGravity = useGravity;
}

void RigidBody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    _isKinematic = isKinematic;
    // Start velocities from before the switch are dropped, so they cannot come back when the body
    // is enabled later.
    _startVelocity = _startAngularVelocity = {};
    if (!_actor) return;
    _actor->Note(BodyActor::Kind);
    BodyActor::ReassignParts(Object());
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    MassChanged();
}

Vec3 RigidBody::CenterOfMass() const { return _actor ? _actor->UpToDate().LocalCenter() : _centerOfMass; }

void RigidBody::SetCenterOfMass(Vec3 local) {
    // An equal value is skipped only if the centre was already set by hand. Otherwise the call
    // still has to mark it as chosen, even when the number stays the same.
    if ((_hasOwnCenter && local == _centerOfMass) || !Accepts(IsFinite(local), "centre of mass")) return;
    _hasOwnCenter = true;
    _centerOfMass = local;
    MassChanged();
}

Vec3 RigidBody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }

void RigidBody::SetInertiaTensor(Vec3 inertia) {
    if (!Accepts(IsFinite(inertia), "moment of inertia")) return;
    _hasOwnInertia = true;
    // Negative components are raised to zero.
    _inertia = Max(inertia, Vec3::Zero);
    MassChanged();
}

Vec3 RigidBody::Position() const { return _actor ? _actor->UpToDate().Position() : GetTransform().Position(); }

Quat RigidBody::Rotation() const { return _actor ? _actor->UpToDate().Rotation() : GetTransform().Rotation(); }

void RigidBody::MovePosition(Vec3 position) { GetTransform().SetPosition(position); }

void RigidBody::MoveRotation(Quat rotation) { GetTransform().SetRotation(rotation); }

Vec3 RigidBody::Velocity() const {
    return _actor ? FromBullet(_actor->UpToDate().Body().getLinearVelocity()) : _startVelocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A kinematic body ignores the call. An equal velocity returns early, so that setting it again
    // does not wake a sleeping body.
    if (!Accepts(IsFinite(velocity), "velocity") || _isKinematic || velocity == Velocity()) return;
    if (_actor) _actor->Body().setLinearVelocity(ToBullet(velocity));
    else _startVelocity = velocity;
    WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return _actor ? FromBullet(_actor->UpToDate().Body().getAngularVelocity()) : _startAngularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (!Accepts(IsFinite(velocity), "spin") || _isKinematic || velocity == AngularVelocity()) return;
    if (_actor) _actor->Body().setAngularVelocity(ToBullet(velocity));
    else _startAngularVelocity = velocity;
    WakeUp();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    // A spin of 2 rad/s about y adds 6 m/s along -z at a point 3 m out along x.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (!Accepts(IsFinite(force), "force") || !IsSimulated() || force == Vec3::Zero) return;
    // Turns any mode into a change of velocity. With a step of 0.02 s and a mass of 2 kg, a Force
    // of 10 adds 10 * 0.02 / 2 = 0.1 m/s, while an Impulse of 10 adds 5 m/s.
    _actor->VelocityGain +=
        ToBullet(force) * ((IsOverTime(mode) ? Time::Step : 1.f) / (DependsOnMass(mode) ? _mass : 1.f));
    if (IsSleeping()) WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!Accepts(IsFinite(force) && IsFinite(worldPoint), "force") || !IsSimulated()) return;
    const Vec3 arm = worldPoint - FromBullet(_actor->UpToDate().Body().getCenterOfMassPosition());
    AddForce(force, mode);
    // Modes that disregard mass are first multiplied by it, so that the torque can go through the
    // inertia tensor like a real one: an Acceleration of 3 on 2 kg turns the body as a Force of 6
    // would.
    AddTorque(Cross(arm, DependsOnMass(mode) ? force : force * _mass),
              IsOverTime(mode) ? ForceMode::Force : ForceMode::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(IsFinite(torque), "torque") || !IsSimulated() || torque == Vec3::Zero) return;
    const btVector3 gain = ToBullet(torque) * (IsOverTime(mode) ? Time::Step : 1.f);
    // Modes that depend on mass go through the inverse inertia in world space; the others are
    // added to the spin as they are.
    _actor->SpinGain += DependsOnMass(mode) ? _actor->UpToDate().Body().getInvInertiaTensorWorld() * gain : gain;
    if (IsSleeping()) WakeUp();
}

// A body without an actor counts as asleep.
bool RigidBody::IsSleeping() const { return !_actor || !_actor->IsAwake(); }

void RigidBody::WakeUp() {
    if (_actor) _actor->Wake();
}

void RigidBody::OnEnable() {
    _actor = std::make_unique<BodyActor>(*this);
    // Comes after the actor is made, so that the parts can be handed to it.
    BodyActor::ReassignParts(Object());
}

void RigidBody::OnDisable() {
    _actor.reset();
    // The parts need a new owner only when the body alone is switched off. If its object is
    // inactive or being destroyed, they go down with it.
    if (Object().ActiveInHierarchy() && !Object().IsBeingDestroyed()) BodyActor::ReassignParts(Object());
}

void RigidBody::OnParentChanged() { Subsystem::Get<PhysicsWorld>().OnHierarchyChanged(); }
