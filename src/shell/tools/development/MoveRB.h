#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class RigidBody;

/// Shuttles its body between two points.
class MoveRB : public Component {
    DECLARE_TYPE(MoveRB, Component)

public:
    Vec3 StartPosition, EndPosition; ///< In the parent's space.
    float Speed = 10.f;              ///< m/s.
    bool UseRBMovePosition = false;  ///< Push what is in the way, instead of teleporting.

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> _body;
    bool _returning = false;
};
