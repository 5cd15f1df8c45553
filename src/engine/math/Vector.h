/*
 * Defines small float vectors and the free functions that combine them. The types are plain
 * values: arithmetic returns a new vector, and the compound operators of Vec2 and Vec3 assign the
 * result of the binary ones. Short operations are defined here, while the longer ones are declared
 * at the end.
 */
#pragma once

#include "engine/math/Math.h"

// Space is left-handed: +x right, +y up, +z forward. `==` is exact; `Nearly` allows a distance of 1e-5.

struct Vec2 {
    float x = 0.f, y = 0.f;

    static const Vec2 Zero, One, Right, Up;

    // An index other than 0 reaches y, so a loop over the axes must stop at 1.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a length of at most 1e-5.
    Vec2 Normalized() const {
        // A length of 5 turns (3, 4) into (0.6, 0.8). A NaN length fails the test below and gives
        // zero too.
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
};

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;

    // Needed because the constructors below would otherwise take away `Vec3{}`.
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that handing a Vec2 to a function without a 2D form, such as `Cross`, fails to
    // compile instead of gaining a z of 0.
    constexpr explicit Vec3(Vec2 xy, float z = 0.f) : x(xy.x), y(xy.y), z(z) {}

    static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

    // Indices other than 0 and 1 reach z. `SmoothDamp` writes its result through this form, one
    // axis at a time.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }
    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Zero for a length of at most 1e-5.
    Vec3 Normalized() const {
        // Callers can compare the result with `Vec3::Zero` to detect a vector without a usable
        // direction, as `Slerp` does.
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec3{};
    }
};

struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vec4(Vec3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr bool operator==(const Vec4&) const = default;
    constexpr Vec4 operator+(Vec4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vec4 operator-(Vec4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Drops w without dividing by it.
    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z + w * w; }
};

// The constants are defined out here because a class is still incomplete inside its own body, and
// `inline` lets the files that include the header share one definition.
inline constexpr Vec2 Vec2::Zero{0, 0}, Vec2::One{1, 1}, Vec2::Right{1, 0}, Vec2::Up{0, 1};
inline constexpr Vec3 Vec3::Zero{0, 0, 0}, Vec3::One{1, 1, 1}, Vec3::Right{1, 0, 0}, Vec3::Left{-1, 0, 0},
    Vec3::Up{0, 1, 0}, Vec3::Down{0, -1, 0}, Vec3::Forward{0, 0, 1}, Vec3::Back{0, 0, -1};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Order matters: Cross(Right, Up) is Forward and Cross(Up, Right) is Back. Parallel vectors give
// zero.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
/// Component by component.
constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Works on each component alone, so the result can be neither input: (1, 5) and (3, 2) give (1,
// 2).
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)}; }
inline Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr bool Nearly(Vec2 a, Vec2 b) { return (a - b).SquaredLength() < 1e-10f; }
// Compares squares to spare the root: 1e-10 is 1e-5 squared. A NaN makes it false.
constexpr bool Nearly(Vec3 a, Vec3 b) { return (a - b).SquaredLength() < 1e-10f; }
constexpr bool Nearly(Vec4 a, Vec4 b) { return (a - b).SquaredLength() < 1e-10f; }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A `t` outside 0..1 carries on past the ends: from 0 to 10, 1.5 gives 15.
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Math::Clamp01(t); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Math::Clamp01(t); }
// `normal` must be of unit length, or the factor 2 no longer mirrors. (1, -1, 0) off Up has a dot
// product of -1 and becomes (1, 1, 0).
constexpr Vec3 Reflect(Vec3 direction, Vec3 normal) { return direction - normal * (2.f * Dot(direction, normal)); }

// A step of 0 or more stops at `to` and does not overshoot.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The part of `v` along `direction`, which need not be of unit length.
Vec3 Project(Vec3 v, Vec3 direction);
// `normal` may have another length than 1; a zero normal leaves `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// Some unit vector at a right angle to `v`.
Vec3 AnyPerpendicular(Vec3 v);
/// 0..180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// Takes its sign from `axis · cross(from, to)`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction evenly and interpolates the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
// `velocity` is read and written, so the caller keeps it between calls and passes the same
// variable. The default `maxSpeed` does not shorten the way to the target.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Math::Infinity);
