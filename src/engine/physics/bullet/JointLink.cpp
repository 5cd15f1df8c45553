/*
 * Ties a Joint component to a Bullet constraint with six axes. Update makes the constraint once
 * both ends are ready, remakes it when the collision setting changes, and rewrites its frames,
 * limits, motors and springs while an end is awake. The connected body, or Bullet's fixed one, is
 * the constraint's body A and the joint's own is body B; frames, feedback and breaking all rely on
 * that order. Release undoes what Connect did, down to the lists kept by the bodies.
 */
#include "engine/physics/bullet/JointLink.h"

#include "engine/core/Time.h"
#include "engine/physics/bullet/BodyActor.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

// The linear axes are 0 to 2, the angular ones 3 to 5.
constexpr int FirstAngularIndex = 3;
constexpr int SolverPasses = 30;
/// The share of a joint's error that one step takes out.
constexpr float Correction = 0.4f;

btTransform PoseOf(const Component& component) {
    return ToBullet(component.GetTransform().Position(), component.GetTransform().Rotation());
}

btMatrix3x3 AxesOf(const Joint& joint) {
    Vec3 x = joint.Axis.Normalized();
    if (!IsFinite(x) || x == Vec3::Zero) x = Vec3::Right;
    Vec3 y;
    // The first candidate that is not parallel to x wins. If x and the secondary axis both point
    // right, forward is taken. The negated test also turns down a NaN.
    for (const Vec3 candidate : {joint.SecondaryAxis, Vec3::Forward, Vec3::Up})
        if (!(y.SquaredLength() > 0.f)) y = ProjectOnPlane(candidate, x).Normalized();
    // The constructor takes rows, and the transpose makes the axes columns.
    return btMatrix3x3(ToBullet(x), ToBullet(y), ToBullet(Cross(x, y))).transpose();
}

// Bullet's bodies carry no scale, so it goes into the anchor. A broken anchor becomes the origin.
btVector3 Scaled(Vec3 anchor, const Component& space) {
    return ToBullet(IsFinite(anchor) ? Scale(anchor, space.GetTransform().LossyScale()) : Vec3::Zero);
}

} // namespace

JointLink::JointLink(Joint& owner) : Owner(owner), _world(Subsystem::Get<PhysicsWorld>()), _restPose(PoseOf(owner)) {
    // The owner's pose as seen from the connected body, or from the world without one. Taken once,
    // it fixes where the joint's angles are zero.
    if (const RigidBody* connected = Owner.ConnectedBody()) _restPose = PoseOf(*connected).inverseTimes(_restPose);
    _world.Add(*this);
}

JointLink::~JointLink() {
    Release();
    _world.Remove(*this);
}

void JointLink::Release() {
    if (!_constraint) return;
    // The world holds a plain pointer, so the constraint leaves it before it is destroyed. The
    // ends are woken because what held them is gone.
    _world.GetSimulation().World().removeConstraint(_constraint.get());
    _constraint.reset();
    for (BodyActor* end : {_own, _connected}) {
        if (!end) continue;
        std::erase(end->Joints, this);
        end->Wake();
    }
    _own = _connected = nullptr;
}

void JointLink::Connect() {
    BodyActor* own = BodyActor::Of(Owner.GetComponent<RigidBody>());
    BodyActor* connected = BodyActor::Of(Owner.ConnectedBody());
    // A connected body that is set but has no actor yet means waiting; otherwise the joint would
    // be pinned to the world instead.
    const bool endMissing = !own || own == connected || (!connected && Owner._connectedBody.IsSet());
    if (endMissing || !(own->IsDynamic() || (connected && connected->IsDynamic()))) return;

    _own = own;
    _connected = connected;
    // Bullet takes this setting when a constraint is added, so Update compares the copy and
    // connects anew on a change.
    _collides = Owner.EnableCollision;
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        connected ? connected->Body() : btTypedConstraint::getFixedBody(), own->Body(), btTransform::getIdentity(),
        btTransform::getIdentity());
    // BreakingForce may read the feedback before the solver has first written it.
    _feedback.m_appliedForceBodyB.setZero();
    _feedback.m_appliedTorqueBodyB.setZero();
    _feedback.m_appliedForceBodyA.setZero();
    _feedback.m_appliedTorqueBodyA.setZero();
    _constraint->setJointFeedback(&_feedback);
    _constraint->setOverrideNumSolverIterations(SolverPasses);
    _world.GetSimulation().World().addConstraint(_constraint.get(), connected && !_collides);
    _world.GetSimulation().ForgetContacts(own->Body());
    for (BodyActor* end : {_own, _connected}) {
        if (!end) continue;
        end->Joints.push_back(this);
        end->Wake();
    }
}

void JointLink::Update() {
    if (_collides != Owner.EnableCollision) Release();
    if (!_constraint) Connect();
    // While both ends sleep, changed settings wait.
    if (!_constraint || !(_own->IsAwake() || (_connected && _connected->IsAwake()))) return;
    // Bullet wakes no body through a joint to a kinematic one.
    for (BodyActor* end : {_own, _connected})
        if (end && !end->IsAwake()) end->Wake();

    UpdateFrames();
    JointFreedom freedom;
    Owner.Describe(freedom);
    for (int axis = 0; axis < 3; ++axis) {
        Configure(axis, freedom.Linear[size_t(axis)], 1.f);
        // Bullet counts a joint's angles the other way round.
        Configure(FirstAngularIndex + axis, freedom.Angular[size_t(axis)], -Math::DegToRad);
    }
}

void JointLink::UpdateFrames() {
    btTransform own(AxesOf(Owner), Scaled(Owner.Anchor, Owner));
    // Both frames coincide in the rest pose, so an automatic anchor starts without error. A given
    // anchor is in the connected body's space, or in the world's without one.
    btTransform connected = _restPose * own;
    if (!Owner.AutoConnectedAnchor)
        connected.setOrigin(_connected ? Scaled(Owner.ConnectedAnchor, _connected->Owner)
                                       : ToBullet(Owner.ConnectedAnchor));
    // Bullet places a body's origin at its center of mass: an anchor at height 1 with the center
    // at 0.25 becomes 0.75.
    own.getOrigin() -= ToBullet(_own->LocalCenter());
    if (_connected) connected.getOrigin() -= ToBullet(_connected->LocalCenter());
    _constraint->setFrames(connected, own);
}

void JointLink::Configure(int index, const AxisFreedom& axis, float unit) {
    btGeneric6DofSpring2Constraint& constraint = *_constraint;
    // A negative unit swaps the limits, hence the minimum and maximum below: -20 to 45 degrees
    // become -0.785 to 0.349 radians.
    const float low = axis.Low * unit, high = axis.High * unit;
    // A lower limit above the upper one is how Bullet is told that there are none.
    if (axis.IsFree) constraint.setLimit(index, 1.f, -1.f);
    else constraint.setLimit(index, btMin(low, high), btMax(low, high));
    constraint.setBounce(index, axis.Bounciness);

    // Friction is a motor that is given no target speed here, and so resists motion up to its
    // greatest force.
    constraint.enableMotor(index, axis.Friction > 0.f);
    constraint.setMaxMotorForce(index, axis.Friction);

    constraint.enableSpring(index, axis.Spring.Spring > 0.f || axis.Spring.Damper > 0.f);
    constraint.setStiffness(index, axis.Spring.Spring);
    constraint.setDamping(index, axis.Spring.Damper);
    constraint.setEquilibriumPoint(index, axis.Spring.TargetPosition * unit);

    float correction = Correction, softness = 0.f;
    if (const JointSpring& soft = axis.LimitSpring; soft.Spring > 0.f) {
        // Turns spring and damper into Bullet's two limit parameters. With a step of 0.02, spring
        // 1000, damper 20 and two bodies of mass 1, resistance is 40, correction 0.5 and softness
        // 1 / (40 * 0.02 * 2) = 0.625. The cap of 1 also catches a zero inverse mass.
        const float resistance = soft.Spring * Time::Step + soft.Damper;
        const float inverseMass = constraint.getRigidBodyA().getInvMass() + constraint.getRigidBodyB().getInvMass();
        correction = soft.Spring * Time::Step / resistance;
        softness = btMin(1.f / (resistance * Time::Step * inverseMass), 1.f);
    }
    constraint.setParam(BT_CONSTRAINT_STOP_ERP, correction, index);
    constraint.setParam(BT_CONSTRAINT_STOP_CFM, softness, index);
}

std::optional<float> JointLink::BreakingForce() const {
    if (!_constraint) return {};
    const btVector3& force = _feedback.m_appliedForceBodyB;
    const btVector3 arm = _constraint->getCalculatedTransformB().getOrigin() - _own->Body().getCenterOfMassPosition();
    // Bullet reports torque about the center of mass. Taking away the force's leverage leaves what
    // the joint itself bears: 100 at a right angle to an arm of 0.5 accounts for 50.
    const btVector3 torque = _feedback.m_appliedTorqueBodyB - arm.cross(force);
    // The force is returned even if it was the torque that went over its limit.
    if (force.length() > Owner.BreakForce || torque.length() > Owner.BreakTorque) return force.length();
    return {};
}
