#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class RigidBody;
class Transform;

namespace Code::Logic::ObjectMoving {

class IFollowSmooth {
public:
    virtual ~IFollowSmooth() = default;
    /// The point of the object that is held; zero while idle.
    virtual Vec3 DraggingPoint() const = 0;
    virtual void Setup(Transform* moved, RigidBody* body, Transform* target) = 0;
    virtual void Tick() = 0;
    virtual void StartFollow() = 0;
    virtual void StopFollow() = 0;
};

/// Pulls an object after a target, and throws it when it is let go.
class FollowSmooth final : public IFollowSmooth {
public:
    explicit FollowSmooth(float forceMultiplier) : ForceMultiplier(forceMultiplier) {}

    float ForceMultiplier; ///< Scales the impulse of the throw.

    Vec3 DraggingPoint() const override;
    void Setup(Transform* moved, RigidBody* body, Transform* target) override;
    void Tick() override;
    void StartFollow() override;
    void StopFollow() override;

private:
    Ref<Transform> _movedObject, _targetObject;
    Ref<RigidBody> _movedObjectRigidbody;
    Vec3 _currentVelocity; ///< Metres per frame.
    Vec3 _prevPosition, _currentPosition;
    Vec3 _targetOffset;
    bool _following = false;
    float _stickiness = 8.f; ///< Per second.
};

} // namespace Code::Logic::ObjectMoving
