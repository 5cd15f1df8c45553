#pragma once

#include "engine/math/Vector.h"

namespace Zelvan {

/// One hit that waits to be applied, in world space.
struct DamageData {
    Vec3 DamagePoint;
    Vec3 DamageForce; ///< The collision's relative velocity, or its scaled impulse.
    Vec3 SurfaceNormal;
    float MassFactor = 1.f;       ///< Below 1 when the other body is light.
    float DamageMultiplier = 1.f; ///< This contact's share of its collision.
};

} // namespace Zelvan
