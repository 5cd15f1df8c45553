#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

struct CurveKey {
    float Time = 0.f;
    float Value = 0.f;
    float InTangent = 0.f;    ///< Slope on arrival.
    float OutTangent = 0.f;   ///< Slope on leaving; an infinite one holds the value until the next key.
    float InWeight = 1.f / 3; ///< How far the tangent reaches, as a share of the segment.
    float OutWeight = 1.f / 3;

    bool operator==(const CurveKey&) const = default;
};

/// A function given by keys. It clamps outside them, and is 0 when there are none.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    /// Straight lines through (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);
    /// A smooth line through (time, value) points that never overshoots them.
    static Curve Smooth(std::initializer_list<Vec2> points);
    static Curve Constant(float value) { return Curve({CurveKey{0.f, value}}); }

    float Evaluate(float time) const;
    void AddKey(CurveKey key);
    /// In order of time.
    std::span<const CurveKey> Keys() const { return _keys; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> _keys;
};
