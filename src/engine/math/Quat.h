#pragma once

#include "engine/math/Vector.h"

/// A rotation. `a * b` applies `b` first, in `a`'s frame. Positive yaw turns right, positive pitch looks down.
struct Quat {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quat Identity;

    /// Applies z, then x, then y.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// The identity for a zero axis.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Survives a zero `forward` (the identity) and one parallel to `up`.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Each angle lies in [0, 360).
    Vec3 EulerAngles() const;
    void ToAngleAxis(float& degrees, Vec3& axis) const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// The identity for a zero quaternion.
    Quat Normalized() const;

    constexpr bool operator==(const Quat&) const = default;
    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Quat& operator*=(Quat b) { return *this = *this * b; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2.f;
        return v + twice * w + Cross(axis, twice);
    }
};

inline constexpr Quat Quat::Identity{};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr bool Nearly(Quat a, Quat b) { return Dot(a, b) > 0.999999f; }
inline bool IsFinite(Quat q) { return std::isfinite(Dot(q, q)); }
float Angle(Quat a, Quat b);
/// Both interpolations take the short way.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
