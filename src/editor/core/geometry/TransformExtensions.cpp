/*
 * Measures transform hierarchies: the space their renderers fill, a rectangle's box in another
 * transform's space, and nesting depth. Bounds start from one real box and grow as the recursion
 * passes down through the children.
 */
#include "editor/core/geometry/TransformExtensions.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom::TransformExtensions {

Bounds CalculateBounds(const Transform& t, bool includeInactive) {
    constexpr float sizeWithoutRenderer = 0.5f;
    const auto* first = t.GetComponentInChildren<Renderer>(includeInactive ? Inactive::Include : Inactive::Skip);
    if (!first) return Bounds::FromSize(t.Position(), Vec3::One * sizeWithoutRenderer);
    // Starting from a default box instead would pull the world's origin into the result.
    Bounds bounds = TransformUtility::WorldBounds(*first);
    CalculateBounds(t, bounds);
    // A box that is still a mere point is widened to one unit around its centre.
    return Nearly(bounds.Extents, Vec3::Zero) ? Bounds::FromSize(bounds.Center, Vec3::One) : bounds;
}

void CalculateBounds(const Transform& t, Bounds& totalBounds) {
    for (const Transform* child : t.Children()) {
        if (const auto* renderer = child->GetComponent<Renderer>())
            totalBounds.Encapsulate(TransformUtility::WorldBounds(*renderer));
        CalculateBounds(*child, totalBounds);
    }
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
    const auto* rect = dynamic_cast<const RectTransform*>(&child);
    if (!rect) return {};
    const Mat4 toRoot = root.WorldToLocal();
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    // Begins as a point at the first corner, so the root's own origin is enclosed only if the
    // corners surround it.
    Bounds bounds{toRoot.MultiplyPoint(corners.front()), {}};
    for (Vec3 corner : corners) bounds.Encapsulate(toRoot.MultiplyPoint(corner));
    return bounds;
}

Bounds CalculateRelativeRectTransformBounds(const Transform& trans) {
    return CalculateRelativeRectTransformBounds(trans, trans);
}

int CalculateDepth(const Transform& transform) {
    return transform.Parent() ? CalculateDepth(*transform.Parent()) + 1 : 0;
}

} // namespace Quorvex::Vircom::TransformExtensions
