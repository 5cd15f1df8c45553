/*
 * Maps the elapsed fraction of an animation to the factor by which its value is blended. The
 * polynomial ease-out and in-out forms are built from their ease-in function, so a change to that
 * one carries over to both.
 */
#include "editor/core/animation/AnimationInfo.h"

namespace Quorvex::Vircom {

namespace {

constexpr float ElasticFrequency = 26.f * Math::Pi;
// Used as a power of two: the swing changes by half for each 0.1 of t.
constexpr float ElasticDecay = 10.f;

/// Runs `easeIn` backwards and upside down.
float EaseOut(float (*easeIn)(float), float t) { return 1.f - easeIn(1.f - t); }
// The first half is `easeIn` at double speed and half height, the second its mirror image, and
// they meet at 0.5. With EaseInQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float EaseInOut(float (*easeIn)(float), float t) {
    return t < 0.5f ? 0.5f * easeIn(2.f * t) : 1.f - 0.5f * easeIn(2.f - 2.f * t);
}

} // namespace

float AnimationEasing::EaseLinear(float t) { return t; }
float AnimationEasing::EaseInQuad(float t) { return t * t; }
float AnimationEasing::EaseOutQuad(float t) { return EaseOut(EaseInQuad, t); }
float AnimationEasing::EaseInOutQuad(float t) { return EaseInOut(EaseInQuad, t); }
float AnimationEasing::EaseInCubic(float t) { return t * t * t; }
float AnimationEasing::EaseOutCubic(float t) { return EaseOut(EaseInCubic, t); }
float AnimationEasing::EaseInOutCubic(float t) { return EaseInOut(EaseInCubic, t); }
float AnimationEasing::EaseInQuart(float t) { return t * t * t * t; }
float AnimationEasing::EaseOutQuart(float t) { return EaseOut(EaseInQuart, t); }
float AnimationEasing::EaseInOutQuart(float t) { return EaseInOut(EaseInQuart, t); }

float AnimationEasing::ElasticEaseIn(float t) {
    return std::sin(ElasticFrequency * t) * std::exp2(ElasticDecay * (t - 1.f));
}

float AnimationEasing::ElasticEaseOut(float t) {
    return std::sin(-ElasticFrequency * (t + 1.f)) * std::exp2(-ElasticDecay * t) + 1.f;
}

float AnimationEasing::ElasticEaseInOut(float t) {
    return t < 0.5f ? 0.5f * ElasticEaseIn(2.f * t) : 0.5f * (ElasticEaseOut(2.f * t - 1.f) + 1.f);
}

} // namespace Quorvex::Vircom
