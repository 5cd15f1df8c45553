/*
 * Finds random points on the navigation mesh by trial, within a limited number of tries.
 */
#include "shell/tools/NavMeshTools.h"

#include "engine/core/Random.h"
#include "engine/physics/NavMesh.h"

namespace Quillon::Tools::NavMesh::NavMeshTools {

constexpr int MaxTries = 20;
constexpr float SampleReach = 50.f;

Vec3 RandomPoint(Vec3 point, float radius, std::string_view areaName) {
    const int area = ::NavMesh::AreaFromName(areaName);
    // An unknown name must stop here, since a negative index cannot be used for the shift below.
    if (area < 0) return point;
    // The area index becomes a mask with one bit, so index 3 gives 8. The point found may lie up
    // to `SampleReach` from the random one, and so outside `radius`.
    for (int i = 0; i < MaxTries; ++i)
        if (const auto found =
                ::NavMesh::SamplePosition(point + Random::InsideUnitSphere() * radius, SampleReach, 1u << area))
            return *found;
    return point;
}

} // namespace Quillon::Tools::NavMesh::NavMeshTools
