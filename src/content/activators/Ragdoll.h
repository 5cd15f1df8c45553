#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Animator;
class Collider;
class ConstantForce;
class RigidBody;

namespace Code::Logic {

/// Hands a jointed figure from its animator to physics and back. All pushes are impulses.
class Ragdoll : public Component {
    DECLARE_TYPE(Ragdoll, Component)

public:
    /// The order of `_rigidbodies`.
    enum Limb {
        HipsLimb,
        LeftThigh,
        LeftShin,
        RightThigh,
        RightShin,
        Chest,
        LeftArm,
        LeftForearm,
        Head,
        RightArm,
        RightForearm,
        LimbCount
    };

    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<RigidBody>> _rigidbodies;
    std::vector<Ref<ConstantForce>> _constantForces;
    Ref<Animator> _animator;
    Ref<Transform> _hips;

    Transform& Hips() const { return *_hips; }
    RigidBody& GetHips() const { return Body(HipsLimb); }
    /// The first of those that are equally near; null without bodies.
    RigidBody* GetClosestRigidbodyToPoint(Vec3 point) const;
    bool IsLimp() const { return _limp; }

    void Enable();
    void Disable();
    /// Leaves the animator alone, so the figure stays as it lies.
    void DisablePhysics();
    void SwitchPhysics(bool on);
    void DisableGravity();

    /// Keeps the trunk upright for being carried about.
    void SetupMovedRagdoll(bool on);
    /// Throws it, once until it is carried again.
    void Push(Vec3 direction, float power);
    void PushBody(Vec3 direction, float power);
    Routine FreezeBodyRotationForTime(float seconds);
    void OnDiedRagdoll(Vec3 direction);

private:
    RigidBody& Body(Limb limb) const { return *_rigidbodies.at(limb); }
    void Kick(Limb limb, Vec3 impulse) const;
    void ThrowArmsUp(float impulse) const;

    bool _limp = false;
    bool _pushed = false;
};

} // namespace Code::Logic
