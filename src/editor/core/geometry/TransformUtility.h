#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

class Camera;
class RectTransform;
class Renderer;
class Transform;

namespace Quorvex::Vircom::TransformUtility {

struct CalculateBoundsResult {
    ::Bounds Bounds;
    bool Initialized = false;
};

Bounds TransformBounds(const Mat4& matrix, const Bounds& bounds);
/// A renderer's box in the world; one without size that lies away from its object is taken as local.
Bounds WorldBounds(const Renderer& renderer);
/// World bounds of whole hierarchies. An object outside the mask hides all below it, and particles never count. An
/// object without a renderer counts by its colliders, and a rectangle only on a canvas in the world.
/// With nothing to enclose, a box without size at the transforms' centre.
Bounds CalculateBounds(const std::vector<Transform*>& transforms, LayerMask layerMask = Layers::All,
                       bool includeInactive = false);
Bounds CalculateBounds(const Transform& transform, LayerMask layerMask = Layers::All, bool includeInactive = false);
void CalculateBounds(const Transform& t, CalculateBoundsResult& result, LayerMask layerMask, bool includeInactive);
void CalculateBounds(const RectTransform& rt, CalculateBoundsResult& result);
void CalculateBounds(const Renderer& renderer, CalculateBoundsResult& result);

/// The centre of the object's own mesh, else its position.
Vec3 GetCenter(const Transform& target);
/// Throws for an empty list.
Vec3 GetCommonCenter(const std::vector<Transform*>& transforms);
Vec3 CenterPoint(std::span<const Vec3> vectors);

Rect BoundsToScreenRect(const Camera& cam, const Bounds& bounds);
Rect BoundsToScreenRect(const Camera& cam, std::span<const Bounds> bounds, bool isInFrustumCheck = false);
/// The camera is null for an overlay canvas.
bool ScreenRectToLocalRectInRectangle(const RectTransform& rt, Rect screenRect, const Camera* cam, Rect& localRect);
void GetMinMax(Vec2 point, Vec2& min, Vec2& max);

} // namespace Quorvex::Vircom::TransformUtility
