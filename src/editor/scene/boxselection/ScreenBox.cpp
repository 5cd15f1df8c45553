/*
 * Decides whether a renderer lies in a screen rectangle by projecting world points into the
 * camera's picture. The camera's matrices, frustum and view are copied at construction, so later
 * camera moves are not seen. Catches drops what the frustum misses, then picks a test, and those
 * tests all rest on Project.
 */
#include "editor/scene/boxselection/ScreenBox.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

ScreenBox::ScreenBox(const Camera& camera, const Bounds& screenBounds)
    : _box(screenBounds), _view(camera.PixelRect()),
      _worldToClip(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()), _frustum(camera.ViewFrustum()),
      _eye(camera.GetTransform().Forward(), camera.GetTransform().Position()) {}

// Scales clip coordinates from -1..1 to pixels: in an 800 by 600 view at the origin, (0.5, -0.5)
// becomes (600, 150). Points on or behind the camera's plane give nothing, as their projection
// would be mirrored or undefined.
std::optional<Vec2> ScreenBox::Project(Vec3 worldPoint) const {
    if (_eye.DistanceTo(worldPoint) <= 0.f) return std::nullopt;
    return _view.Center() + Scale(_worldToClip.ProjectPoint(worldPoint).XY(), _view.Size() / 2.f);
}

bool ScreenBox::Contains(Vec3 worldPoint) const {
    const std::optional<Vec2> point = Project(worldPoint);
    return point && _box.Contains(Vec3(*point));
}

// Compares the box with the rectangle around the projected corners, leaving out corners behind the
// camera. With none in front there is no overlap.
bool ScreenBox::LooselyOverlaps(const Bounds& worldBounds) const {
    std::optional<Bounds> around;
    for (Vec3 corner : worldBounds.Corners()) {
        const std::optional<Vec2> point = Project(corner);
        if (point && around) around->Encapsulate(Vec3(*point));
        else if (point) around = Bounds{Vec3(*point), Vec3::Zero};
    }
    return around && _box.Intersects(*around);
}

bool ScreenBox::ContainsAVertexOf(const Renderer& renderer) const {
    const Mat4& toWorld = renderer.GetTransform().LocalToWorld();
    const auto anyOf = [&](const Mesh& mesh) {
        return std::ranges::any_of(mesh.Vertices(),
                                   [&](Vec3 vertex) { return Contains(toWorld.MultiplyPoint(vertex)); });
    };
    if (const auto* filter = renderer.GetComponent<MeshFilter>(); filter && IsAlive(filter->SharedMesh))
        return anyOf(*filter->SharedMesh);
    const auto* skinned = renderer.GetComponent<SkinnedMeshRenderer>();
    if (!skinned || !IsAlive(skinned->SharedMesh)) return false;
    // The shared mesh holds the unposed shape, so the current pose is baked into a temporary one.
    Mesh posed;
    skinned->BakeMesh(posed);
    return anyOf(posed);
}

bool ScreenBox::Catches(const Renderer& renderer, BoxSelectionMethod method) const {
    const Bounds bounds = renderer.Bounds();
    if (!_frustum.Intersects(bounds)) return false;
    switch (method) {
    case BoxSelectionMethod::BoundsCenter: return Contains(bounds.Center);
    case BoxSelectionMethod::LooseFitting: return LooselyOverlaps(bounds);
    // The cheap bounds test spares most misses the walk over the vertices.
    case BoxSelectionMethod::Vertex: return LooselyOverlaps(bounds) && ContainsAVertexOf(renderer);
    default: return Contains(renderer.GetTransform().Position());
    }
}

} // namespace Quorvex::Gripworks
