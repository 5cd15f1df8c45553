#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

class Camera;

/// The geometry of picking handle parts. Tolerances and distances are in pixels, and a miss gives nothing.
namespace Quorvex::Gripworks::ScreenPicking {

/// -1 or +1 for each component: the octant of a direction.
constexpr Vec3 Signs(Vec3 v) { return {Math::Sign(v.x), Math::Sign(v.y), Math::Sign(v.z)}; }
constexpr Vec2 PerpendicularClockwise(Vec2 v) { return {-v.y, v.x}; }
Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point);
/// Turns a circle of the XY plane into the ring around the axis of that index.
Quat RingOrientation(int axis);

/// Through `position`, facing the camera. `axis` is the world direction that is to be dragged along, or zero.
Plane GetDragPlane(const Camera& camera, Vec3 axis, Vec3 position);
std::optional<Vec3> GetPointOnDragPlane(const Plane& plane, const Ray& ray);
/// Where on the screen the ray lies at the depth of `position`.
std::optional<Vec2> GetScreenPosition(const Camera& camera, const Ray& ray, Vec3 position);
/// Whether the ray meets a sphere whose centre lies ahead of it.
bool Intersect(const Ray& ray, Vec3 sphereCenter, float sphereRadius);

std::optional<float> HitScreenAxis(Vec2 screenPosition, Vec2 begin, Vec3 direction, float length, float tolerance);
/// The line from `origin` to `origin + axis`.
std::optional<float> HitAxis(const Camera& camera, const Ray& ray, Vec3 origin, Vec3 axis, float tolerance);
/// The half of the frame's unit circle that faces the camera.
std::optional<float> HitRing(const Camera& camera, const Ray& ray, const Mat4& frame, float tolerance);
/// The square across the frame's `axis` on the camera's side. This distance is along the ray.
std::optional<float> HitQuad(const Camera& camera, const Ray& ray, Vec3 axis, const Mat4& frame, float size);

} // namespace Quorvex::Gripworks::ScreenPicking
