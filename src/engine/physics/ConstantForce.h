#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// Pushes the body on its object in every physics step, without keeping it awake.
class ConstantForce : public Component {
    DECLARE_TYPE(ConstantForce, Component)

public:
    Vec3 Force; ///< Newtons, in world space.

    void OnPhysicsStep() override;

private:
    Vec3 _appliedForce;
};
