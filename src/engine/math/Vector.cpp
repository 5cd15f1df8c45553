/*
 * Implements the longer vector operations. The Vec2 forms lift their arguments to z = 0, run the
 * Vec3 form and drop z again, so a change to the 3D code changes both. Very short input is mostly
 * caught by a test before it can end up as a divisor.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quat.h"

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return MoveTowards(Vec3(from), Vec3(to), maxStep).XY(); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // Returning `to` itself lets a caller test arrival with `==`. The test for 0 guards the
    // division when `maxStep` is negative.
    return distance == 0.f || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(Vec3(v), maxLength).XY(); }

Vec3 ClampLength(Vec3 v, float maxLength) {
    return v.SquaredLength() > maxLength * maxLength ? v * (maxLength / v.Length()) : v;
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const float squaredLength = direction.SquaredLength();
    return squaredLength < 1e-30f ? Vec3::Zero : direction * (Dot(v, direction) / squaredLength);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 unit = v.Normalized();
    // Right is too close to parallel once |x| reaches 0.9, so (1, 0, 0) starts from Up instead. A
    // zero `v` gives Right.
    return ProjectOnPlane(std::abs(unit.x) < 0.9f ? Vec3::Right : Vec3::Up, unit).Normalized();
}

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from), Vec3(to)); }

float Angle(Vec3 from, Vec3 to) {
    if (from.SquaredLength() * to.SquaredLength() < 1e-30f) return 0.f;
    // atan2 stays accurate near 0 and 180, where an arccosine loses digits.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * Math::RadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from), Vec3(to), Vec3::Forward); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (a.Normalized() == Vec3::Zero || b.Normalized() == Vec3::Zero) return Lerp(a, b, t);
    return Slerp(Quat::Identity, Quat::FromTo(a, b), t) * a.Normalized() * Math::Lerp(a.Length(), b.Length(), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Limiting the gap limits the speed: maxSpeed 10 and smoothTime 0.5 leave a target at most 5
    // away.
    target = current + ClampLength(target - current, maxSpeed * Math::Max(smoothTime, 1e-4f));
    Vec3 next;
    for (int axis = 0; axis < 3; ++axis)
        next[axis] = Math::SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return next;
}
