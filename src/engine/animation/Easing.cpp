/*
 * Shapes progress with curves that are each written once, as an ease-in, and turned into the other
 * two forms by `Out` and `InOut`.
 */
#include "engine/animation/Easing.h"

#include "engine/math/Math.h"

namespace {

using InCurve = float (*)(float);

float Sine(float t) { return 1.f - std::cos(t * Math::Pi * 0.5f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Back(float t) {
    constexpr float overshoot = 1.70158f; // Gives a dip of 10 %.
    return t * t * ((overshoot + 1.f) * t - overshoot);
}

// Plays the curve backwards from its end: for `Quad`, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(InCurve in, float t) { return 1.f - in(1.f - t); }
// Two half-size copies that meet at 0.5, the second one mirrored.
float InOut(InCurve in, float t) { return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f; }

} // namespace

float Eased(Ease ease, float t) {
    // The ends are returned exactly, free of rounding in the curves, and progress outside the
    // range is clamped.
    if (t <= 0.f || t >= 1.f) return Math::Clamp01(t);
    switch (ease) {
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    default: return t;
    }
}
