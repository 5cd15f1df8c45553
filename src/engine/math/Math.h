#pragma once

#include <cmath>
#include <limits>

/// Scalar helpers. Angles are in degrees unless a name says otherwise.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.f;
inline constexpr float RadToDeg = 180.f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

template <class T> constexpr T Min(T a, T b) { return b < a ? b : a; }
template <class T> constexpr T Max(T a, T b) { return a < b ? b : a; }
/// Unlike std::clamp, defined when low > high.
template <class T> constexpr T Clamp(T value, T low, T high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }
/// The sign of 0 is +1.
constexpr float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies between a and b, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0.f : Clamp01((value - a) / (b - a)); }
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3.f - 2.f * t));
}
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// A half goes to the even integer.
inline float Round(float value) { return std::nearbyint(value); }
/// The integer conversions saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest signed turn between two angles.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// A critically damped approach that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
/// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

} // namespace Math
