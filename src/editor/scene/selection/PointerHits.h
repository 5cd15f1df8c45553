#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

class Camera;
class Collider;
class Renderer;
class SceneObject;

namespace Quorvex::Gripworks {

/// One thing that a ray through the pointer meets: a face that the window's camera draws, or a solid collider.
struct PointerHit {
    Ref<SceneObject> Object;  ///< The renderer's or the collider's.
    Ref<::Collider> Collider; ///< When a collider was met, else empty.
    Ref<::Renderer> Renderer; ///< When drawn faces were met, else empty.
    Vec3 Point;
    float Distance = 0.f;
};

/// What lies under the pointer, as the scene editor sees it: everything that the camera draws on the mask's layers and
/// every solid collider there, one hit for each object (its nearest), nearest first. A trigger is an invisible volume,
/// such as a button's reach, and is met nowhere: the ray goes through it to what is drawn inside and behind it.
std::vector<PointerHit> RaycastAllDrawn(const Ray& ray, LayerMask mask, const Camera& camera);
std::optional<PointerHit> RaycastDrawn(const Ray& ray, LayerMask mask, const Camera& camera);

} // namespace Quorvex::Gripworks
