#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

class Collider;

namespace Quillon::Tools::Physics::PhysicsTools {

/// The colliders that overlap the sphere; with a tag, only those whose object carries it.
std::vector<Collider*> CheckTrigger(Vec3 point, float radius, LayerMask mask = Layers::All, std::string_view tag = {});

} // namespace Quillon::Tools::Physics::PhysicsTools
