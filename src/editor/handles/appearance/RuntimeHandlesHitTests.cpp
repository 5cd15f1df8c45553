/*
 * Finds the part of a handle that a pointer ray hits and reports how far off the hit was. Each
 * public test tries its parts in order of priority: planes before axes for position, the centre
 * before axes for scale, and rings before the disc for rotation. The shared helpers then pick the
 * nearest candidate within the pick tolerance. Sizes are multiplied by HandleUnit at the handle's
 * position, so the pickable area follows the camera.
 */
#include "editor/handles/appearance/RuntimeHandlesComponent.h"

#include "editor/handles/ScreenPicking.h"
#include "engine/render/Camera.h"

namespace Quorvex::Gripworks {

using enum RuntimeHandleAxis;

namespace {

constexpr float PlanePickSize = 0.23f; ///< Handle units: a little more than is drawn.
/// The rotate handle's disc loses to any other handle's hit, but not to a miss.
constexpr float Farthest = std::numeric_limits<float>::max();

} // namespace

// The first plane hit wins, in the order XZ, YZ, XY and without comparing distances, and it beats
// an axis line even if that is nearer.
RuntimeHandleAxis RuntimeHandlesComponent::HitTestPositionHandle(const Camera& camera, const Ray& ray,
                                                                 const HaftelDrawingSettings& settings,
                                                                 float& distance) const {
    const RuntimeHandleAxis locked = LockedParts::Position(settings.LockObject.get());
    // Mirror() takes the place of the scale here, because the size of the quads is passed to
    // HitQuad separately.
    const Mat4 frame = Mat4::TRS(settings.Position, settings.Rotation, Mirror());
    const float size = HandleUnit(settings.Position, camera) * PlanePickSize;
    for (RuntimeHandleAxis plane : {XZ, YZ, XY}) {
        if (m_positionHandleArrowOnly || HasAny(locked, plane)) continue;
        if (const auto hit = ScreenPicking::HitQuad(camera, ray, UnitVector(IndexOf(plane)), frame, size)) {
            distance = *hit;
            return plane;
        }
    }
    return HitNearestAxis(camera, ray, settings, locked, distance);
}

// The axis lines all start at the centre, so it has to be tested first to be selectable. After a
// miss there, HitNearestAxis overwrites the distance.
RuntimeHandleAxis RuntimeHandlesComponent::HitTestScaleHandle(const Camera& camera, const Ray& ray,
                                                              const HaftelDrawingSettings& settings,
                                                              float& distance) const {
    if (HitCenter(camera, ray, settings.Position, distance)) return Free;
    return HitNearestAxis(camera, ray, settings, None, distance);
}

RuntimeHandleAxis RuntimeHandlesComponent::HitTestRotationHandle(const Camera& camera, const Ray& ray,
                                                                 const HaftelDrawingSettings& settings,
                                                                 float& distance) const {
    // Set before any test, so it is also what the caller gets with None when the ray misses the
    // outer sphere.
    distance = Farthest;
    const float unit = HandleUnit(settings.Position, camera);
    if (!ScreenPicking::Intersect(ray, settings.Position, unit * outerRadius)) return None;
    if (const RuntimeHandleAxis ring = HitNearestRing(camera, ray, settings, distance); ring != None) return ring;
    const Plane disc = ScreenPicking::GetDragPlane(camera, Vec3::Zero, settings.Position);
    const Vec3 point = ScreenPicking::GetPointOnDragPlane(disc, ray).value_or(Vec3::Zero);
    // Only reached when no ring was hit. With a unit of 2 and an inner radius of 1, points up to 2
    // from the centre give Free and those further out give Screen.
    return Distance(point, settings.Position) <= unit * innerRadius ? Free : Screen;
}

// Measures on the screen, not in the scene. Without a pointer position the distance becomes
// infinite, which fails the tolerance test; the distance is written on a miss too.
bool RuntimeHandlesComponent::HitCenter(const Camera& camera, const Ray& ray, Vec3 position, float& distance) const {
    const std::optional<Vec2> pointer = ScreenPicking::GetScreenPosition(camera, ray, position);
    distance = pointer ? Distance(*pointer, camera.WorldToScreenPoint(position).XY()) : Math::Infinity;
    return distance <= PickTolerance();
}

// Returns None and an infinite distance if no unlocked axis lies within the tolerance.
RuntimeHandleAxis RuntimeHandlesComponent::HitNearestAxis(const Camera& camera, const Ray& ray,
                                                          const HaftelDrawingSettings& settings,
                                                          RuntimeHandleAxis locked, float& distance) const {
    const float unit = HandleUnit(settings.Position, camera);
    RuntimeHandleAxis nearest = None;
    distance = Math::Infinity;
    for (RuntimeHandleAxis axis : {Y, X, Z}) { // In the order in which ties are settled.
        if (HasAny(locked, axis)) continue;
        const Vec3 line = settings.Rotation * AxisDirection(IndexOf(axis)) * unit;
        const auto hit = ScreenPicking::HitAxis(camera, ray, settings.Position, line, PickTolerance());
        // An equal hit does not replace the earlier one: if Y and X are both 3 away, Y stays.
        if (!hit || *hit >= distance) continue;
        distance = *hit;
        nearest = axis;
    }
    return nearest;
}

RuntimeHandleAxis RuntimeHandlesComponent::HitNearestRing(const Camera& camera, const Ray& ray,
                                                          const HaftelDrawingSettings& settings,
                                                          float& distance) const {
    const Vec3 scale = Vec3::One * HandleUnit(settings.Position, camera);
    Vec3 distances;
    for (int axis = 0; axis < AxisCount; ++axis) {
        const Mat4 ring = Mat4::TRS(settings.Position, settings.Rotation * ScreenPicking::RingOrientation(axis), scale);
        // A missed ring counts as infinitely far, so it can never be strictly nearer than another.
        distances[axis] = ScreenPicking::HitRing(camera, ray, ring, PickTolerance()).value_or(Math::Infinity);
    }
    // Two rings at the same distance select neither.
    for (int axis = 0; axis < AxisCount; ++axis) {
        // Distances of (4, 2, infinity) select Y, since 2 is less than both others. (3, 3, 5)
        // selects nothing, and neither do three misses, because infinity is not less than
        // infinity.
        if (distances[axis] >= Math::Min(distances[(axis + 1) % AxisCount], distances[(axis + 2) % AxisCount]))
            continue;
        // Written only on success, so that HitTestRotationHandle keeps its own preset value
        // otherwise.
        distance = distances[axis];
        return AxisAt(axis);
    }
    return None;
}

} // namespace Quorvex::Gripworks
