/*
 * Builds, converts and blends rotations, passing through glm's double precision where rounding
 * would show. Builders fall back to the identity when a direction or axis is too short to use.
 * LookRotation hands its degenerate case to FromTo, which in turn relies on AngleAxis. The
 * blending functions treat q and -q as the same rotation.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace {

// This glm constructor takes w first, while Quat keeps it last.
glm::dquat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::dquat q) { return {float(q.x), float(q.y), float(q.z), float(q.w)}; }
glm::dvec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }

// Float rounding leaves a few millionths of a degree on an angle. Whole angles must read back whole, and a hair
// below zero must not become 360.
float ToTidyDegrees(double radians) {
    constexpr double roundingNoise = 5e-5;
    double degrees = glm::degrees(radians);
    if (std::abs(degrees - std::round(degrees)) < roundingNoise) degrees = std::round(degrees);
    const auto wrapped = float(degrees < 0.0 ? degrees + 360.0 : degrees);
    // The comparison with zero also turns a negative zero into a plain one.
    return wrapped >= 360.f || wrapped == 0.f ? 0.f : wrapped;
}

} // namespace

Quat Quat::Euler(float x, float y, float z) {
    const auto turn = [](double degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), ToGlm(axis)); };
    // The rightmost factor acts first, which gives the order z, x, y.
    return FromGlm(turn(y, Vec3::Up) * turn(x, Vec3::Right) * turn(z, Vec3::Forward));
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float length = axis.Length();
    if (length < 1e-12f) return Identity;
    const float half = degrees * Math::DegToRad * 0.5f;
    // Normalises the axis and applies the sine in one step. 90 degrees about up gives (0, 0.707,
    // 0, 0.707).
    axis *= std::sin(half) / length;
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    if (forward.Length() < 1e-10f) return Identity;
    const glm::dvec3 z = glm::normalize(ToGlm(forward));
    const glm::dvec3 side = glm::cross(ToGlm(up.Normalized()), z);
    // With `forward` along `up` the cross product vanishes and leaves no sideways axis, so the
    // shortest turn from the default forward is used instead.
    if (glm::length(side) < 1e-6) return FromTo(Vec3::Forward, forward);
    const glm::dvec3 x = glm::normalize(side);
    // The y axis is derived again from z and x, so `up` need not be perpendicular to `forward`.
    return FromGlm(glm::quat_cast(glm::dmat3(x, glm::cross(z, x), z)));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    if (from.Length() < 1e-10f || to.Length() < 1e-10f) return Identity;
    from /= from.Length();
    to /= to.Length();
    const Vec3 axis = Cross(from, to);
    const bool opposite = axis.Length() < 1e-6f && Dot(from, to) < 0.f;
    // Opposite directions have no cross product to turn about, but a half turn about any
    // perpendicular axis joins them.
    return AngleAxis(Angle(from, to), opposite ? AnyPerpendicular(from) : axis);
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));
    // glm indexes the column first, so m[2] is the rotated forward axis. Looking straight down its
    // y is -1, which gives a sine of 1 and a pitch of 90.
    const double sinPitch = -m[2][1];
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    // Looking straight up or down, yaw and roll are one turn; it is given as yaw.
    if (cosPitch < 1e-5) return {sinPitch > 0 ? 90.f : 270.f, ToTidyDegrees(std::atan2(-m[0][2], m[0][0])), 0.f};
    return {ToTidyDegrees(std::atan2(sinPitch, cosPitch)), ToTidyDegrees(std::atan2(m[2][0], m[2][2])),
            ToTidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 scaledAxis{x, y, z};
    const float length = scaledAxis.Length();
    // The arctangent stays accurate for tiny angles and needs no unit length. A negative w gives
    // more than 180 degrees.
    degrees = 2.f * std::atan2(length, w) * Math::RadToDeg;
    axis = length > 1e-10f ? scaledAxis / length : Vec3::Right;
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length < 1e-10f ? Identity : Quat(x / length, y / length, z / length, w / length);
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    // The absolute value keeps the angle within 0..180, since q and -q are the same rotation.
    return 2.f * std::atan2(Vec3(turn.x, turn.y, turn.z).Length(), std::abs(turn.w)) * Math::RadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
    const float u = 1.f - Math::Clamp01(t);
    // A negative dot product means the long way round, so `b` is negated first.
    const float v = Math::Clamp01(t) * Math::Sign(Dot(a, b));
    return Quat(a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v).Normalized();
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

// Values of t outside 0..1 carry on past the ends.
Quat SlerpUnclamped(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), double(t))).Normalized(); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for zero prevents a division by
    // zero when the limit is negative.
    return angle == 0.f || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}
