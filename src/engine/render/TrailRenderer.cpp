/*
 * Records where an object has been and turns those points into a ribbon. Each late frame ages the
 * points, drops expired ones from the front, adds a new one at the back and refits the bounds.
 * MeshFor then builds the ribbon for the camera that asks, so the points stay ordered from oldest
 * to newest.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(TrailRenderer) {
    // After whatever moves its object late in the frame.
    type.Order(-EngineExecutionOrder);
    FIELDS(Lifetime, MinVertexDistance, StartWidth, EndWidth, StartColor, EndColor, Emitting, Autodestruct, Alignment);
}

void TrailRenderer::Clear() {
    _points.clear();
    // The next point then starts a new run, and MeshFor adds no live end before it.
    _wasEmitting = false;
}

void TrailRenderer::OnLateFrame() {
    // Remembered so that a trail that has had no points yet does not destroy its object.
    const bool hadPoints = !_points.empty();
    for (Point& point : _points) point.Age += Time::Delta();
    while (!_points.empty() && _points.front().Age > Lifetime) _points.pop_front();
    if (Autodestruct && hadPoints && _points.empty()) Destroy(&Object());

    if (Emitting) Extend();
    // Set after Extend, which compares with the frame before to find the start of a run.
    _wasEmitting = Emitting;
    UpdateBounds();
}

void TrailRenderer::Extend() {
    const Vec3 position = GetTransform().Position();
    const bool startsRun = !_wasEmitting || _points.empty();
    if (startsRun || Distance(position, _points.back().Position) >= MinVertexDistance)
        _points.push_back({position, -GetTransform().Forward(), 0.f, startsRun});
}

void TrailRenderer::UpdateBounds() {
    // While emitting, the ribbon reaches the object itself; otherwise it ends at the newest point.
    Vec3 min = Emitting || _points.empty() ? GetTransform().Position() : _points.back().Position, max = min;
    for (const Point& point : _points) {
        min = Min(min, point.Position);
        max = Max(max, point.Position);
    }
    _bounds = ::Bounds::FromMinMax(min, max);
    _bounds.Extents += Vec3::One * (Math::Max(StartWidth, EndWidth) * 0.5f);
}

const Mesh* TrailRenderer::MeshFor(const Camera& camera) {
    if (_points.empty()) return nullptr;

    std::vector<RibbonPoint> ribbon;
    const auto add = [&, eye = camera.GetTransform().Position()](const Point& point) {
        const float age = Math::InverseLerp(0.f, Lifetime, point.Age);
        const Vec3 facing = Alignment == LineAlignment::View ? (eye - point.Position).Normalized() : point.Facing;
        ribbon.push_back({point.Position, facing, Math::Lerp(StartWidth, EndWidth, age),
                          Lerp(StartColor, EndColor, age), point.StartsRun});
    };
    for (const Point& point : _points) add(point);
    // Joins the ribbon to the object between stored points.
    if (Emitting && _wasEmitting) add({GetTransform().Position(), -GetTransform().Forward()});

    if (!_mesh) _mesh = std::make_shared<Mesh>();
    BuildRibbon(ribbon, *_mesh);
    // The one mesh is rebuilt on each call, so the next camera overwrites this result.
    return _mesh.get();
}
