/*
 * Encloses whole hierarchies in world boxes, finds their centres and converts boxes to screen
 * rectangles. One CalculateBoundsResult travels down the recursion, and the overloads for
 * rectangles and renderers add to it through Merge. Its Initialized flag separates "nothing found"
 * from a real box at the origin, which lets the outer functions fall back to the transforms'
 * positions.
 */
#include "editor/core/geometry/TransformUtility.h"

#include <stdexcept>

#include "editor/core/geometry/TransformExtensions.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom::TransformUtility {

namespace {

void Merge(CalculateBoundsResult& result, const Bounds& box) {
    // The exchange sets the flag and returns its old value, so the first box replaces the default
    // one and later boxes extend it.
    if (std::exchange(result.Initialized, true)) result.Bounds.Encapsulate(box);
    else result.Bounds = box;
}

} // namespace

Bounds TransformBounds(const Mat4& matrix, const Bounds& bounds) {
    Vec3 extents;
    // Summing absolute values gives the upright box around the turned one. Extents of (1,1,0)
    // turned 45 degrees about Z become about 1.41 in both x and y.
    for (int axis = 0; axis < 3; ++axis) extents += Abs(matrix.Columns[axis].XYZ() * bounds.Extents[axis]);
    return {matrix.ProjectPoint(bounds.Center), extents};
}

Bounds WorldBounds(const Renderer& renderer) {
    const Bounds box = renderer.Bounds();
    const Transform& transform = renderer.GetTransform();
    const bool isLocal = Nearly(box.Size(), Vec3::Zero) && !Nearly(box.Center, transform.Position());
    return isLocal ? TransformBounds(transform.LocalToWorld(), box) : box;
}

Bounds CalculateBounds(const std::vector<Transform*>& transforms, LayerMask layerMask, bool includeInactive) {
    CalculateBoundsResult result;
    std::vector<Vec3> positions;
    for (const Transform* transform : transforms) {
        if (!transform) throw std::invalid_argument("transforms");
        CalculateBounds(*transform, result, layerMask, includeInactive);
        // Kept for the case where no transform yields a box.
        positions.push_back(transform->Position());
    }
    return result.Initialized ? result.Bounds : Bounds{CenterPoint(positions), {}};
}

Bounds CalculateBounds(const Transform& transform, LayerMask layerMask, bool includeInactive) {
    CalculateBoundsResult result;
    CalculateBounds(transform, result, layerMask, includeInactive);
    return result.Initialized ? result.Bounds : Bounds{transform.Position(), {}};
}

void CalculateBounds(const Transform& t, CalculateBoundsResult& result, LayerMask layerMask, bool includeInactive) {
    // Returning here also skips the children, so an inactive object hides its whole branch unless
    // inactive ones are included. Parents above the starting transform are not examined.
    if (!(includeInactive || t.Object().ActiveSelf()) || !Layers::Contains(layerMask, t.Object().Layer())) return;
    // Only one branch applies to an object: a rectangle is never measured by its renderer or
    // colliders, while a disabled renderer gives way to the colliders unless inactive ones are
    // included.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&t)) CalculateBounds(*rect, result);
    else if (const auto* renderer = t.GetComponent<Renderer>(); renderer && (includeInactive || renderer->Enabled()))
        CalculateBounds(*renderer, result);
    else
        // What has a shape but no look, such as a trigger, still takes room.
        for (const Collider* collider : t.GetComponents<Collider>())
            if (collider->IsActiveAndEnabled()) Merge(result, collider->Bounds());
    for (const Transform* child : t.Children()) CalculateBounds(*child, result, layerMask, includeInactive);
}

void CalculateBounds(const RectTransform& rt, CalculateBoundsResult& result) {
    // A screen's rectangle is measured in pixels, and lies nowhere in the world.
    const auto* canvas = rt.GetComponentInParent<Canvas>();
    if (!canvas || canvas->RenderMode() != CanvasMode::World) return;
    // The rectangle is first measured in its own space, then the matrix carries that box into the
    // world.
    Merge(result, TransformBounds(rt.LocalToWorld(), TransformExtensions::CalculateRelativeRectTransformBounds(rt)));
}

void CalculateBounds(const Renderer& renderer, CalculateBoundsResult& result) {
    if (!dynamic_cast<const ParticleRenderer*>(&renderer)) Merge(result, WorldBounds(renderer));
}

Vec3 GetCenter(const Transform& target) {
    if (const auto* filter = target.GetComponent<MeshFilter>(); filter && filter->SharedMesh)
        return target.TransformPoint(filter->SharedMesh->Bounds().Center);
    if (const auto* skinned = target.GetComponent<SkinnedMeshRenderer>(); skinned && skinned->SharedMesh)
        return target.TransformPoint(skinned->SharedMesh->Bounds().Center);
    return target.Position();
}

Vec3 GetCommonCenter(const std::vector<Transform*>& transforms) {
    // An empty list has no centre, and CenterPoint would quietly answer with the origin.
    if (transforms.empty()) throw std::out_of_range("transforms");
    std::vector<Vec3> centres;
    for (const Transform* transform : transforms) {
        if (!transform) throw std::invalid_argument("transforms");
        centres.push_back(GetCenter(*transform));
    }
    return CenterPoint(centres);
}

Vec3 CenterPoint(std::span<const Vec3> vectors) {
    Vec3 sum;
    for (Vec3 vector : vectors) sum += vector;
    // Avoids dividing by zero; an empty span gives the zero vector.
    return vectors.empty() ? sum : sum / float(vectors.size());
}

Rect BoundsToScreenRect(const Camera& cam, const Bounds& bounds) {
    return BoundsToScreenRect(cam, std::span(&bounds, 1));
}

Rect BoundsToScreenRect(const Camera& cam, std::span<const Bounds> bounds, bool isInFrustumCheck) {
    const Frustum view = cam.ViewFrustum();
    // Reversed infinities make the first corner replace both limits.
    Vec2 min{Math::Infinity, Math::Infinity}, max = -min;
    for (const Bounds& box : bounds) {
        if (isInFrustumCheck && !view.Intersects(box)) continue;
        // All corners are projected, because a turned camera or perspective can make any of them
        // the outermost on screen.
        for (Vec3 corner : box.Corners()) GetMinMax(cam.WorldToScreenPoint(corner).XY(), min, max);
    }
    // The limits are still reversed if no box was given or all were skipped, and that yields an
    // empty rectangle.
    return min.x <= max.x ? Rect::FromMinMax(min, max) : Rect{};
}

bool ScreenRectToLocalRectInRectangle(const RectTransform& rt, Rect screenRect, const Camera* cam, Rect& localRect) {
    const auto min = rt.ScreenToLocalPoint(screenRect.Min(), cam), max = rt.ScreenToLocalPoint(screenRect.Max(), cam);
    // Either corner may fail to map onto the rectangle's plane; then localRect is reset and the
    // result is false.
    localRect = min && max ? Rect::FromMinMax(*min, *max) : Rect{};
    return min && max;
}

void GetMinMax(Vec2 point, Vec2& min, Vec2& max) {
    min = Min(min, point);
    max = Max(max, point);
}

} // namespace Quorvex::Vircom::TransformUtility
