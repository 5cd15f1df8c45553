/*
 * Switches a set of bodies, colliders and extra forces between kinematic and simulated, and throws
 * the figure by impulses on single limbs. `Enable` stops the animator before physics starts and
 * `Disable` goes the other way round, so that the two do not both drive the bones in between.
 * Limbs are found by their index, so `_rigidbodies` must hold one body for each `Limb`, in that
 * order. `Push` works once, until `SetupMovedRagdoll(true)` arms it again.
 */
#include "content/activators/Ragdoll.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Code::Logic {

DEFINE_TYPE(Ragdoll) { FIELDS(_colliders, _rigidbodies, _constantForces, _animator, _hips); }

namespace {

constexpr Vec3 ExtraWeight{0.f, -10.f, 0.f}; ///< Newtons.
constexpr float FreezeSeconds = 0.1f;

// Impulses in N·s, and shares of a push's power.
constexpr float ArmFlail = 20.f, ArmFling = 60.f, TrunkLift = 30.f, DyingShove = 10.f;
constexpr float HipsShare = 1.8f, ChestShare = 1.2f, HeadShare = 0.2f;

} // namespace

RigidBody* Ragdoll::GetClosestRigidbodyToPoint(Vec3 point) const {
    // Squared distances rank the bodies just as distances would, without a square root. The check
    // for an empty list comes first because `min_element` would return the end, which must not be
    // dereferenced.
    const auto squaredGap = [point](const Ref<RigidBody>& body) { return (body->Position() - point).SquaredLength(); };
    return _rigidbodies.empty() ? nullptr : std::ranges::min_element(_rigidbodies, {}, squaredGap)->Get();
}

void Ragdoll::Enable() {
    _animator->SetEnabled(false);
    SwitchPhysics(true);
    _limp = true;
}

void Ragdoll::Disable() {
    DisablePhysics();
    _animator->SetEnabled(true);
}

void Ragdoll::DisablePhysics() {
    SwitchPhysics(false);
    _limp = false;
}

void Ragdoll::SwitchPhysics(bool on) {
    for (const Ref<Collider>& collider : _colliders) {
        collider->SetEnabled(on);
        // Cleared in both directions, so the colliders are solid whenever they are enabled.
        collider->SetIsTrigger(false);
    }
    for (const Ref<RigidBody>& body : _rigidbodies) {
        body->SetIsKinematic(!on);
        body->SetUseGravity(on);
    }
    for (const Ref<ConstantForce>& weight : _constantForces) weight->Force = on ? ExtraWeight : Vec3::Zero;
}

void Ragdoll::DisableGravity() {
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetUseGravity(false);
}

void Ragdoll::SetupMovedRagdoll(bool on) {
    for (const Limb limb : {HipsLimb, Chest})
        Body(limb).SetConstraints(on ? BodyConstraints::FreezeRotation : BodyConstraints::None);
    // Letting go only lifts the constraints. The arms, the parent and `_pushed` are touched just
    // when the carrying begins.
    if (!on) return;
    ThrowArmsUp(ArmFlail);
    _hips->SetParent(nullptr);
    _pushed = false;
}

void Ragdoll::Push(Vec3 direction, float power) {
    if (_pushed) return;
    // The push's own height is dropped and a fixed lift takes its place. Direction (1, 0.5, 0)
    // with power 10 gives the hips (18, 30, 0), the chest (12, 30, 0) and the head (2, 0, 0).
    const Vec3 level = direction.WithY(0.f) * power;
    Kick(HipsLimb, (level * HipsShare).WithY(TrunkLift));
    Kick(Chest, (level * ChestShare).WithY(TrunkLift));
    Kick(Head, level * HeadShare);
    ThrowArmsUp(ArmFling);
    _pushed = true;
}

void Ragdoll::PushBody(Vec3 direction, float power) {
    // With rotation frozen for a moment, the kick on the chest shifts the figure instead of
    // spinning its parts. Unlike `Push`, this keeps the direction's height and can be repeated.
    StartRoutine(FreezeBodyRotationForTime(FreezeSeconds));
    Kick(Chest, direction * power);
}

Routine Ragdoll::FreezeBodyRotationForTime(float seconds) {
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetConstraints(BodyConstraints::FreezeRotation);
    co_await GameSeconds{seconds};
    for (const Ref<RigidBody>& body : _rigidbodies) body->SetConstraints(BodyConstraints::None);
}

// Does not touch `_pushed`, so a `Push` can still follow.
void Ragdoll::OnDiedRagdoll(Vec3 direction) {
    ThrowArmsUp(ArmFlail);
    for (const Limb limb : {HipsLimb, Chest}) Kick(limb, direction.WithY(0.f) * DyingShove);
}

void Ragdoll::Kick(Limb limb, Vec3 impulse) const { Body(limb).AddForce(impulse, ForceMode::Impulse); }

void Ragdoll::ThrowArmsUp(float impulse) const {
    for (const Limb limb : {LeftArm, LeftForearm, RightArm, RightForearm}) Kick(limb, Vec3::Up * impulse);
}

} // namespace Code::Logic
