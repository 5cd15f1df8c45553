/*
 * Measures how close the pointer comes to the lines, rings and squares that make up a handle.
 * Lines and rings are projected to the screen and end up in HitScreenAxis, which compares pixels.
 * Squares are tested in the local space of their frame instead. The pointer itself comes in as a
 * ray, and GetScreenPosition turns it back into a screen point through a plane at the handle's
 * depth.
 */
#include "editor/handles/ScreenPicking.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks::ScreenPicking {
namespace {

constexpr int RingSegments = 32;
constexpr float QuadOverhang = 0.01f;
constexpr float EndOnTolerance = 1e-6f;
/// A ring that faces the camera lies level with its centre, and rounding must not hide parts of it.
constexpr float RingDepthSlack = 1e-3f;

// A plane behind the ray's origin, or one that passes through it, counts as a miss.
std::optional<float> DistanceAhead(const Plane& plane, const Ray& ray) {
    const std::optional<float> distance = plane.Raycast(ray);
    return distance && *distance > 0.f ? distance : std::nullopt;
}

} // namespace

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    if (Nearly(from, to)) return from;
    return Lerp(from, to, Dot(point - from, to - from) / (to - from).SquaredLength());
}

Quat RingOrientation(int axis) {
    if (axis == 0) return Quat::AngleAxis(-90.f, Vec3::Up);
    return axis == 1 ? Quat::AngleAxis(-90.f, Vec3::Right) : Quat::Identity;
}

Plane GetDragPlane(const Camera& camera, Vec3 axis, Vec3 position) {
    const Transform& eye = camera.GetTransform();
    // Needs an axis of unit length, for which the product reaches 1 only when it runs along the
    // view. A zero axis gives 0 and so takes the plane across the view direction.
    const bool endOn = std::abs(Dot(eye.Forward(), axis)) >= 1.f - EndOnTolerance;
    return Plane(endOn ? eye.Position() - position : -eye.Forward(), position);
}

std::optional<Vec3> GetPointOnDragPlane(const Plane& plane, const Ray& ray) {
    const std::optional<float> distance = DistanceAhead(plane, ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vec2> GetScreenPosition(const Camera& camera, const Ray& ray, Vec3 position) {
    const std::optional<Vec3> point = GetPointOnDragPlane(Plane(-camera.GetTransform().Forward(), position), ray);
    return point ? std::optional(camera.WorldToScreenPoint(*point).XY()) : std::nullopt;
}

// Takes the point of the ray nearest to the centre, which needs a direction of unit length. From
// the origin along z, a centre at (0, 3, 4) gives 4 along and 3 aside, so a radius of 3 is just
// hit.
bool Intersect(const Ray& ray, Vec3 sphereCenter, float sphereRadius) {
    const float along = Dot(sphereCenter - ray.Origin, ray.Direction);
    return along >= 0.f && Distance(ray.PointAt(along), sphereCenter) <= sphereRadius;
}

// Expects a direction of unit length. With begin (100, 100), direction (1, 0), length 80 and
// tolerance 10, the pointer (150, 104) lies 50 along and 4 aside, so the result is 4. A line
// shorter than the tolerance reports 0, so no other line beats it.
std::optional<float> HitScreenAxis(Vec2 screenPosition, Vec2 begin, Vec3 direction, float length, float tolerance) {
    const Vec2 offset = screenPosition - begin;
    const float aside = std::abs(Dot(offset, PerpendicularClockwise(direction.XY().Normalized())));
    const float along = Dot(offset, direction.XY());
    if (along < -tolerance || along > length + tolerance || aside > tolerance) return std::nullopt;
    return length < tolerance ? 0.f : aside;
}

std::optional<float> HitAxis(const Camera& camera, const Ray& ray, Vec3 origin, Vec3 axis, float tolerance) {
    const std::optional<Vec2> pointer = GetScreenPosition(camera, ray, origin);
    if (!pointer) return std::nullopt;
    const Vec2 begin = camera.WorldToScreenPoint(origin).XY();
    const Vec2 line = camera.WorldToScreenPoint(origin + axis).XY() - begin;
    // An axis seen end on shrinks to a point and has no direction, so the pointer is then tested
    // against a circle around that point.
    if (line.Normalized() != Vec2::Zero)
        return HitScreenAxis(*pointer, begin, Vec3(line.Normalized()), line.Length(), tolerance);
    return Distance(begin, *pointer) <= tolerance ? std::optional(0.f) : std::nullopt;
}

std::optional<float> HitRing(const Camera& camera, const Ray& ray, const Mat4& frame, float tolerance) {
    const Vec3 center = frame.Translation();
    const std::optional<Vec2> pointer = GetScreenPosition(camera, ray, center);
    if (!pointer) return std::nullopt;
    Vec3 previous = frame.MultiplyPoint(Vec3::Right);
    for (int segment = 1; segment <= RingSegments; ++segment) {
        const float angle = 2.f * Math::Pi * float(segment) / RingSegments;
        const Vec3 spoke = frame.MultiplyVector({std::cos(angle), std::sin(angle), 0.f});
        // The old end becomes this segment's start, and it moves on even when the segment is
        // skipped below.
        const Vec3 from = std::exchange(previous, center + spoke);
        // A spoke that points away from the camera belongs to the far half of the ring.
        if (Dot(spoke.Normalized(), camera.GetTransform().Forward()) > RingDepthSlack) continue;
        const Vec3 begin = camera.WorldToScreenPoint(from);
        const Vec2 line = camera.WorldToScreenPoint(center + spoke).XY() - begin.XY();
        if (line.Normalized() == Vec2::Zero) continue;
        // Segments are tried by rising angle, and the first one within tolerance gives the
        // distance.
        if (const auto hit = HitScreenAxis(*pointer, begin.XY(), Vec3(line.Normalized()), line.Length(), tolerance))
            return hit;
    }
    return std::nullopt;
}

std::optional<float> HitQuad(const Camera& camera, const Ray& ray, Vec3 axis, const Mat4& frame, float size) {
    const std::optional<float> distance = DistanceAhead(Plane(frame.MultiplyVector(axis), frame.Translation()), ray);
    if (!distance) return std::nullopt;
    const Mat4 toLocal = frame.Inverse();
    // Mirrors the point into the positive octant, so that one range serves whichever side the
    // camera is on. A camera at local (-2, 1, 3) has the signs (-1, 1, 1), which turn (-0.1, 0.05,
    // 0) into (0.1, 0.05, 0).
    const Vec3 cameraSide = Signs(toLocal.MultiplyPoint(camera.GetTransform().Position()));
    const Vec3 point = Scale(toLocal.MultiplyPoint(ray.PointAt(*distance)), cameraSide);
    // The coordinate along the normal is near zero and may round to just below it, which the
    // overhang allows.
    for (float coordinate : {point.x, point.y, point.z})
        if (coordinate < -QuadOverhang || coordinate > size) return std::nullopt;
    return distance;
}

} // namespace Quorvex::Gripworks::ScreenPicking
