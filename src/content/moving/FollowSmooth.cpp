/*
 * Eases a moved object towards a target while keeping the gap that the two had at the start, then
 * turns its last step into an impulse. Setup comes first, then StartFollow, a Tick for each frame,
 * and StopFollow, which drops both objects, so the next move needs a new Setup.
 */
#include "content/moving/FollowSmooth.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"

namespace Code::Logic::ObjectMoving {

Vec3 FollowSmooth::DraggingPoint() const {
    return _movedObject && _targetObject ? _movedObject->Position() + _targetOffset : Vec3::Zero;
}

void FollowSmooth::Setup(Transform* moved, RigidBody* body, Transform* target) {
    _movedObject = moved;
    _movedObjectRigidbody = body;
    _targetObject = target;
}

void FollowSmooth::Tick() {
    if (!_following) return;
    if (!_movedObject || !_targetObject)
        return Helpers::LoggerHelper::LogError("FollowSmooth", " _movedObject or _targetObject is null");
    _prevPosition = _movedObject->Position();
    // With the stickiness of 8 and a frame of 0.02 s the factor is 0.16, so an object 1 m from its
    // goal moves 0.16 m.
    _currentPosition = Lerp(_prevPosition, _targetObject->Position() - _targetOffset, _stickiness * Time::Delta());
    _movedObject->SetPosition(_currentPosition);
    _currentVelocity = _currentPosition - _prevPosition;
}

void FollowSmooth::StartFollow() {
    _following = true;
    // Measured once, so the object keeps its distance instead of drifting onto the target.
    _targetOffset = _targetObject->Position() - _movedObject->Position();
}

void FollowSmooth::StopFollow() {
    // Has to come before the reset below, which zeroes the velocity.
    if (_movedObjectRigidbody) _movedObjectRigidbody->AddForce(_currentVelocity * ForceMultiplier, ForceMode::Impulse);
    _following = false;
    _movedObject = _targetObject = nullptr;
    _currentPosition = _prevPosition = _currentVelocity = Vec3::Zero;
}

} // namespace Code::Logic::ObjectMoving
