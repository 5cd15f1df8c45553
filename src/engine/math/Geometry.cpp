/*
 * Answers ray, box and frustum queries with boxes held as centre and half size. Ray results are
 * distances because a ray's direction has unit length. Frustum culling relies on planes with unit
 * normals that face inwards, which FromMatrix produces.
 */
#include "engine/math/Geometry.h"

#include "engine/math/Mat4.h"

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(ray.Direction, Normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    // A ray starting 5 above the plane and heading straight down has an approach of -1, so the
    // distance is 5.
    const float distance = -DistanceTo(ray.Origin) / approach;
    // A ray that starts exactly on the plane gives nothing, as its distance is 0.
    return distance > 0.f ? std::optional(distance) : std::nullopt;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    // Bits 0, 1 and 2 of the index choose the sign on x, y and z: corner 5 is (+, -, +).
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Center + Scale(Extents, Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    return corners;
}

void Bounds::Encapsulate(Vec3 point) { *this = FromMinMax(::Min(Min(), point), ::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(::Min(Min(), other.Min()), ::Max(Max(), other.Max()));
}

// The point acts as a box of no size, so points on a face count as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3::Zero}); }

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = Abs(other.Center - Center) - Extents - other.Extents;
    return gap.x <= 0.f && gap.y <= 0.f && gap.z <= 0.f;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return ::Max(Min(), ::Min(Max(), point)); }

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // The ray is inside the box where its spans between the three pairs of faces overlap. With the
    // centre 5 ahead and an extent of 1, one axis gives 4..6.
    float enter = -Math::Infinity, leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = Center[axis] - ray.Origin[axis];
        // A ray parallel to these faces cannot cross them, and dividing by zero could yield NaN.
        // It misses unless it already runs between them.
        if (ray.Direction[axis] == 0.f) {
            if (std::abs(toCenter) > Extents[axis]) return std::nullopt;
            continue;
        }
        const float middle = toCenter / ray.Direction[axis];
        const float half = Extents[axis] / std::abs(ray.Direction[axis]);
        enter = Math::Max(enter, middle - half);
        leave = Math::Min(leave, middle + half);
    }
    // A negative `leave` means the whole box lies behind the origin.
    return enter <= leave && leave >= 0.f ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 extents;
    // Taking absolute values adds up the furthest reach of each axis, so no corners need
    // transforming. A unit cube turned 45 degrees about y gets an x extent of 0.707.
    for (int axis = 0; axis < 3; ++axis) extents += Abs(matrix.Columns[axis].XYZ() * Extents[axis]);
    return {matrix.MultiplyPoint(Center), extents};
}

Frustum Frustum::FromMatrix(const Mat4& worldToClip) {
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Clip space keeps -w <= x <= w, and likewise y and z. Even planes are w + x >= 0, odd
        // ones w - x >= 0.
        const Vec4 equation = worldToClip.Row(3) + worldToClip.Row(i / 2) * (i % 2 ? -1.f : 1.f);
        const float length = Math::Max(equation.XYZ().Length(), 1e-20f);
        // The offset needs the same division, because the Plane constructor normalises only the
        // normal.
        frustum.Planes[size_t(i)] = Plane(equation.XYZ() / length, equation.w / length);
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    // The box is outside once even its corner furthest along a plane's normal lies behind that
    // plane.
    for (const Plane& plane : Planes)
        if (plane.DistanceTo(bounds.Center) < -Dot(Abs(plane.Normal), bounds.Extents)) return false;
    return true;
}
