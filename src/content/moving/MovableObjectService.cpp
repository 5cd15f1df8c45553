/*
 * Prepares a body for being carried and leaves the motion to FollowSmooth, then gives the body
 * back to gravity. A start sets up the body and its centre of mass before the follow begins; a
 * finish throws it first and restores gravity after. Without a body the object still follows the
 * target, but nothing is thrown.
 */
#include "content/moving/MovableObjectService.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Code::Logic::ObjectMoving {

namespace {

constexpr float CarriedCenterLift = 3.f; ///< Metres.

} // namespace

MovableObjectService::MovableObjectService(RigidBody* body, Transform& transform, Collider* collider,
                                           float forceMultiplier)
    : _followSmooth(forceMultiplier), _rigidbody(body), _transform(&transform), _boxCollider(collider) {}

void MovableObjectService::StartControlledMove(Transform& target) {
    if (_rigidbody) {
        // A kinematic body would ignore the impulse that StopFollow adds.
        _rigidbody->SetIsKinematic(false);
        _rigidbody->SetUseGravity(false);
    }
    ChangeCenterOfMass();
    _followSmooth.Setup(_transform, _rigidbody, &target);
    _followSmooth.StartFollow();
}

void MovableObjectService::FinishControlledMove() {
    _followSmooth.StopFollow();
    if (_rigidbody) _rigidbody->SetUseGravity(true);
}

void MovableObjectService::ChangeCenterOfMass() {
    if (!_rigidbody || !_boxCollider) return;
    const auto* box = _boxCollider->GetComponent<BoxCollider>();
    // With an up vector of (0, 1, 0), a box centred at (0, 0.5, 0) gives (0, 3.5, 0).
    _rigidbody->SetCenterOfMass(box ? box->Center() + Vec3::Up * CarriedCenterLift : _boxCollider->Bounds().Center);
}

void MovableObjectService::SetCenterOfMassToDefault() {
    if (_rigidbody) _rigidbody->SetCenterOfMass(_centerDefault);
}

} // namespace Code::Logic::ObjectMoving
