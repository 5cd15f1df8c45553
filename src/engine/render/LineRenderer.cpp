/*
 * Turns a list of positions into a ribbon mesh in world space, built anew for each camera because
 * the ribbon may have to face it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(LineRenderer) {
    FIELDS(Positions, StartWidth, EndWidth, StartColor, EndColor, Colors, UseWorldSpace, Loop, Alignment);
}

const Mesh* LineRenderer::MeshFor(const Camera& camera) {
    if (Positions.size() < 2) return nullptr;

    // A loop repeats its first position at the end: three positions give four points, with shares
    // of 0, 1/3, 2/3 and 1. The check above keeps the divisor from being zero.
    std::vector<RibbonPoint> points(Positions.size() + (Loop ? 1 : 0));
    for (size_t i = 0; i < points.size(); ++i) {
        const float share = float(i) / float(points.size() - 1);
        const Vec3 position = WorldPoint(i % Positions.size());
        const Vec3 facing = Alignment == LineAlignment::View
                                ? (camera.GetTransform().Position() - position).Normalized()
                                : -GetTransform().Forward();
        const Color color = Colors.empty() ? Lerp(StartColor, EndColor, share) : Colors[i % Colors.size()];
        points[i] = {position, facing, Math::Lerp(StartWidth, EndWidth, share), color};
    }
    // One mesh serves all cameras, so the result holds only until the next call.
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    BuildRibbon(points, *_mesh);
    return _mesh.get();
}

Bounds LineRenderer::LocalBounds() const {
    ::Bounds bounds{Positions.empty() ? GetTransform().Position() : WorldPoint(0)};
    for (size_t i = 1; i < Positions.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    // Half the greater width on every axis, as the ribbon may turn any way.
    bounds.Extents += Vec3::One * (Math::Max(StartWidth, EndWidth) * 0.5f);
    return bounds;
}

Vec3 LineRenderer::WorldPoint(size_t index) const {
    return UseWorldSpace ? Positions[index] : GetTransform().TransformPoint(Positions[index]);
}
