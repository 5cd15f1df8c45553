#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class RigidBody;

/// Keeps its body turning.
class RotateRB : public Component {
    DECLARE_TYPE(RotateRB, Component)

public:
    Vec3 RotateVelocity; ///< Degrees per second about each axis.

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> _body;
};
