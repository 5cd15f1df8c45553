/*
 * Evaluates keyed curves as Bezier segments in both time and value. The constructor and AddKey
 * keep the keys sorted by time, which the binary search in Evaluate depends on. Evaluate finds the
 * segment, solves for the parameter that matches the time, then reads the value at that parameter.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace {

float Bezier(float p0, float p1, float p2, float p3, float t) {
    const float u = 1.f - t;
    return u * u * (u * p0 + 3.f * t * p1) + t * t * (3.f * u * p2 + t * p3);
}

/// The Bezier parameter at which a segment has covered `share` of its time.
float ParameterAt(float share, float outWeight, float inWeight) {
    constexpr float evenWeight = 1.f / 3;
    // With both weights at a third, the time polynomial reduces to the parameter itself, so no
    // search is needed.
    if (outWeight == evenWeight && inWeight == evenWeight) return share;
    float low = 0.f, high = 1.f;
    // Bisection needs time to rise with the parameter, which weights within 0..1 ensure. After 22
    // halvings the interval is about 2.4e-7 wide.
    for (int halving = 0; halving < 22; ++halving) {
        const float middle = (low + high) * 0.5f;
        (Bezier(0.f, outWeight, 1.f - inWeight, 1.f, middle) < share ? low : high) = middle;
    }
    return (low + high) * 0.5f;
}

} // namespace

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and the last of them counts from
    // that time on.
    std::ranges::stable_sort(_keys, {}, &CurveKey::Time);
}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve;
    for (Vec2 point : points) curve.AddKey({point.x, point.y});
    for (size_t i = 1; i < curve._keys.size(); ++i) {
        CurveKey &from = curve._keys[i - 1], &to = curve._keys[i];
        // Points at the same time form a step. They are skipped here, as the slope would divide by
        // zero.
        if (to.Time > from.Time) from.OutTangent = to.InTangent = (to.Value - from.Value) / (to.Time - from.Time);
    }
    return curve;
}

Curve Curve::Smooth(std::initializer_list<Vec2> points) {
    Curve curve = Linear(points);
    for (size_t i = 1; i + 1 < curve._keys.size(); ++i) {
        CurveKey& key = curve._keys[i];
        // The harmonic mean of the two slopes keeps each segment monotonic.
        const float product = key.InTangent * key.OutTangent;
        // Slopes of 1 and 3 give 1.5. Slopes of opposite sign, or a flat one, give 0, so a peak
        // stays at its key.
        key.InTangent = key.OutTangent = product > 0.f ? 2.f * product / (key.InTangent + key.OutTangent) : 0.f;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time);
    if (next == _keys.begin()) return _keys.front().Value;
    if (next == _keys.end()) return _keys.back().Value;
    const CurveKey &from = next[-1], &to = *next;
    // This must come before the Bezier, where an infinite tangent would spoil the arithmetic.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    return Bezier(from.Value, from.Value + from.OutTangent * from.OutWeight * span,
                  to.Value - to.InTangent * to.InWeight * span, to.Value,
                  ParameterAt((time - from.Time) / span, from.OutWeight, to.InWeight));
}

void Curve::AddKey(CurveKey key) { _keys.insert(std::ranges::upper_bound(_keys, key.Time, {}, &CurveKey::Time), key); }
