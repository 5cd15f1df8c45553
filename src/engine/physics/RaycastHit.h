#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class Collider;

/// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Ref<::Collider> Collider;
    Vec3 Point;
    Vec3 Normal; ///< Out of the collider.
    float Distance = 0.f;
};
