/*
 * Implements the scalar helpers that need more than one expression in the header. The angle
 * functions build on one another: Repeat wraps, DeltaAngle turns that into the shortest turn, and
 * LerpAngle and MoveTowardsAngle add that turn to the start, so their results may leave 0..360.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

namespace Math {
namespace {

int Saturate(float whole) {
    // Converting an out-of-range float to int is undefined, hence the tests first. This limit is
    // exact as a float, while the largest int is not.
    constexpr float limit = 2147483648.f;
    if (std::isnan(whole)) return 0;
    if (whole >= limit) return std::numeric_limits<int>::max();
    return whole <= -limit ? std::numeric_limits<int>::min() : int(whole);
}

} // namespace

int RoundToInt(float value) { return Saturate(Round(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Repeat(float value, float length) {
    // Repeat(-30, 360) gives 330. The clamp absorbs rounding, and a hair below zero can come out
    // as `length` itself.
    return length == 0.f ? 0.f : Clamp(value - std::floor(value / length) * length, 0.f, length);
}

// With a length of 3, a value of 5 is 2 away from the peak and gives 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2.f * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) < maxStep ? to : MoveTowards(from, from + turn, maxStep);
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <= Max(1e-6f * Max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = Max(smoothTime, 1e-4f);
    const float rate = 2.f / smoothTime;
    const float decay = std::exp(-rate * deltaTime);
    // Limiting the offset limits the speed; `current - offset` then serves as a nearer target.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + rate * offset) * deltaTime;
    velocity = (velocity - rate * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;
    // The product is positive once `next` has passed the target, as when going from 0 to 10 lands
    // on 11. The result then stops at the target.
    if ((target - current) * (next - target) <= 0.f) return next;
    velocity = 0.f;
    return target;
}

float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y)); }

} // namespace Math
