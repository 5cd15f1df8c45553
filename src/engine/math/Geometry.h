#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector.h"

struct Mat4;

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Vec3::Forward; ///< Of unit length.

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(direction.Normalized()) {}
    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
    bool operator==(const Ray&) const = default;
};

/// The points p with `Dot(Normal, p) + Offset == 0`.
struct Plane {
    Vec3 Normal;
    float Offset = 0.f;

    Plane() = default;
    Plane(Vec3 normal, float offset) : Normal(normal.Normalized()), Offset(offset) {}
    Plane(Vec3 normal, Vec3 point) : Normal(normal.Normalized()), Offset(-Dot(Normal, point)) {}
    /// Faces the side from which the three points run clockwise.
    Plane(Vec3 a, Vec3 b, Vec3 c) : Plane(Cross(b - a, c - a), a) {}

    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return Dot(Normal, point) + Offset; }
    Vec3 ClosestPoint(Vec3 point) const { return point - Normal * DistanceTo(point); }
    /// How far along the ray the plane lies; nothing when the ray is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Center;
    Vec3 Extents; ///< Half the size.

    static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size * 0.5f}; }
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Size() const { return Extents * 2.f; }
    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    std::array<Vec3, 8> Corners() const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Where the ray enters the box; negative when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A rectangle given by its bottom-left corner and its size.
struct Rect {
    float x = 0.f, y = 0.f, Width = 0.f, Height = 0.f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + Width, y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {x + Width * 0.5f, y + Height * 0.5f}; }
    /// The top and right edges lie outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + Width && p.y >= y && p.y < y + Height; }
    bool Overlaps(const Rect& b) const {
        return b.x + b.Width > x && b.x < x + Width && b.y + b.Height > y && b.y < y + Height;
    }
    bool operator==(const Rect&) const = default;
};

/// What a camera sees: left, right, bottom, top, near and far planes, all facing inwards.
struct Frustum {
    std::array<Plane, 6> Planes;

    static Frustum FromMatrix(const Mat4& worldToClip);
    /// Conservative: a box just outside a corner may pass.
    bool Intersects(const Bounds& bounds) const;
};
