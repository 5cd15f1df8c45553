/*
 * Finds the colliders within a sphere and, when a tag is given, removes those whose object has a
 * different one.
 */
#include "shell/tools/PhysicsTools.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Quillon::Tools::Physics::PhysicsTools {

std::vector<Collider*> CheckTrigger(Vec3 point, float radius, LayerMask mask, std::string_view tag) {
    std::vector<Collider*> found = ::Physics::OverlapSphere(point, radius, mask);
    // An empty tag leaves the physics query's result as it is.
    if (!tag.empty()) std::erase_if(found, [tag](const Collider* collider) { return collider->Object().Tag != tag; });
    return found;
}

} // namespace Quillon::Tools::Physics::PhysicsTools
