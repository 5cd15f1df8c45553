/*
 * Finds the walkable point nearest to a given point by testing the triangles of the matching
 * surfaces in the scene. The search keeps no index: it reads the meshes and transforms afresh on
 * each call, so its cost grows with the number of triangles.
 */
#include "engine/physics/NavMesh.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(NavMeshSurface) { FIELDS(Walkable, Area); }

namespace {

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const float squaredLength = (b - a).SquaredLength();
    return squaredLength > 0.f ? Lerp(a, b, Dot(point - a, b - a) / squaredLength) : a;
}

Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Plane plane(a, b, c);
    const auto inside = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), plane.Normal) > 0.f; };
    // A point level with an edge, or a triangle without area, fails the strict test and falls
    // through to the edges.
    if (inside(a, b) && inside(b, c) && inside(c, a)) return plane.ClosestPoint(point);
    return std::ranges::min(
        {ClosestOnSegment(point, a, b), ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)}, {},
        [point](Vec3 onEdge) { return Distance(point, onEdge); });
}

} // namespace

int NavMesh::AreaFromName(std::string_view name) {
    constexpr std::string_view Areas[] = {"Walkable", "Not Walkable", "Jump"};
    const auto found = std::ranges::find(Areas, name);
    return found == std::end(Areas) ? -1 : int(found - Areas);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, uint32_t areaMask) {
    std::optional<Vec3> nearest;
    for (const NavMeshSurface* surface : Scenes::FindAll<NavMeshSurface>()) {
        if (!IsAlive(surface->Walkable) || !Layers::Contains(areaMask, surface->Area)) continue;
        const std::vector<int> indices = surface->Walkable->Triangles();
        const auto corner = [&](size_t at) {
            return surface->GetTransform().TransformPoint(surface->Walkable->Vertices().at(size_t(indices[at])));
        };
        // The bound skips an incomplete last triangle: with 7 indices the loop runs for 0 and 3
        // only.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 candidate = ClosestOnTriangle(point, corner(i), corner(i + 1), corner(i + 2));
            if (Distance(point, candidate) > maxDistance) continue;
            // Each find shrinks the reach. With a reach of 5, a candidate at 3 leaves only later
            // ones at 3 or less, and a tie goes to the later one.
            maxDistance = Distance(point, candidate);
            nearest = candidate;
        }
    }
    return nearest;
}
