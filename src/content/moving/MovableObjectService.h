/*
 * Declares the carrying of one object as a start, a tick for each frame and a finish, with the
 * motion itself left to a FollowSmooth member.
 */
#pragma once

#include "content/moving/FollowSmooth.h"

class Collider;

namespace Code::Logic::ObjectMoving {

class IMovableObjectService {
public:
    virtual ~IMovableObjectService() = default;
    virtual Vec3 DraggingPoint() const = 0;
    virtual void Tick() = 0;
    virtual void FinishControlledMove() = 0;
    virtual void StartControlledMove(Transform& target) = 0;
};

/// Carries a placed object, weightless, after a target. The body may be absent.
class MovableObjectService final : public IMovableObjectService {
public:
    MovableObjectService(RigidBody* body, Transform& transform, Collider* collider, float forceMultiplier);

    // Zero outside a move, since StopFollow drops both objects.
    Vec3 DraggingPoint() const override { return _followSmooth.DraggingPoint(); }
    void Tick() override { _followSmooth.Tick(); }
    void FinishControlledMove() override;
    void StartControlledMove(Transform& target) override;
    void ChangeCenterOfMass();
    void SetCenterOfMassToDefault();

private:
    // Holds the state of the move, so one service follows one target at a time.
    FollowSmooth _followSmooth;
    Ref<RigidBody> _rigidbody;
    Ref<Transform> _transform;
    // May be null, as may the body; ChangeCenterOfMass then does nothing.
    Ref<Collider> _boxCollider;
    Vec3 _centerDefault;
};

} // namespace Code::Logic::ObjectMoving
