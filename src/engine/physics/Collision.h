#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal; ///< From the other side into the receiver.
    Ref<Collider> ThisCollider;
    Ref<Collider> OtherCollider;
};

/// What one side of a touching pair is told about one physics step.
struct Collision {
    Ref<::Collider> Collider; ///< The other side's, at the first contact.
    Ref<RigidBody> Body;      ///< The other side's; empty for scenery.
    Ref<SceneObject> Object;  ///< The object of the other side's body, or else of its collider.
    Vec3 RelativeVelocity;    ///< The other's minus the receiver's, before the solver.
    Vec3 Impulse;             ///< The pair's total on the receiver, in N·s.
    /// At least one, the hardest first.
    std::vector<ContactPoint> Contacts;
};
