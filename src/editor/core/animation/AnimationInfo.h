/*
 * Describes a timed change of a value without running it: the owner moves the time on through
 * SetT. AnimationInfo eases the elapsed fraction, interpolates between its two ends and hands the
 * result to a callback. Run does the driving, counting Delay down before it advances T. An
 * animation ends by reaching its duration, by Abort or by the death of its target, and IsAborted
 * reports the last two.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

namespace Quorvex::Vircom {

// Lets Run keep animations of different value types in one list.
class IAnimationInfo {
public:
    virtual ~IAnimationInfo() = default;

    float Delay = 0.f; ///< Seconds still to wait.

    virtual float Duration() const = 0;
    /// Elapsed seconds. Setting it reports the value at that time.
    virtual float T() const = 0;
    virtual void SetT(float t) = 0;
    // Still false during the delay and until the first step, because T is 0 then.
    bool InProgress() const { return !IsAborted() && T() > 0.f && T() < Duration(); }
    /// Ends it without another callback.
    virtual void Abort() = 0;
    virtual bool IsAborted() const = 0;
};

/// The easing functions, for t in 0..1.
struct AnimationEasing {
    static float EaseLinear(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float ElasticEaseIn(float t);
    static float ElasticEaseOut(float t);
    static float ElasticEaseInOut(float t);
};

/// Takes a value from one end to the other. With a target, it ends silently when the target dies.
template <class Value, Value (*Interpolate)(Value, Value, float)>
class AnimationInfo : public IAnimationInfo, public AnimationEasing {
public:
    using Callback = std::function<void(Tracked* target, Value value, float t, bool completed)>;
    using Easing = std::function<float(float)>;

    AnimationInfo(Value from, Value to, float duration, Easing easingFunction, Callback callback,
                  Tracked* target = nullptr)
        : m_duration(duration), m_target(target), m_from(from), m_to(to), m_callback(std::move(callback)),
          m_easingFunction(std::move(easingFunction)) {
        // An empty std::function would throw only when called, so it is refused here and not in
        // some later frame.
        if (!m_callback) throw std::invalid_argument("callback");
        if (!m_easingFunction) throw std::invalid_argument("easingFunction");
    }

    float Duration() const override { return m_duration; }
    float T() const override { return m_t; }
    void SetT(float t) override {
        // Time has no upper limit, so T can end a little past the duration.
        m_t = t < 0.f ? 0.f : t;
        if (IsAborted()) return;
        const bool completed = m_t >= m_duration;
        // At the end the factor is exactly 1 whatever the easing gives, and a duration of 0 is
        // never divided by. From 0 to 10 in 2 s with linear easing, T = 0.5 gives 2.5, and T = 2.1
        // gives 10 with `completed` set.
        const float factor = completed ? 1.f : m_easingFunction(m_t / m_duration);
        m_callback(m_target, Interpolate(m_from, m_to, factor), m_t, completed);
    }
    void Abort() override { m_isAborted = true; }
    // IsSet tells a target that has died from one that was never given, which does not end the
    // animation. A NaN time counts as aborted, since it would never compare as having reached the
    // duration and Run would keep the animation for good.
    bool IsAborted() const override { return m_isAborted || std::isnan(m_t) || (m_target.IsSet() && !m_target); }

private:
    float m_duration;
    float m_t = 0.f;
    Ref<Tracked> m_target;
    Value m_from, m_to;
    Callback m_callback;
    Easing m_easingFunction;
    bool m_isAborted = false;
};

/// Unclamped, and exact at both ends.
constexpr float Blend(float from, float to, float t) { return from * (1.f - t) + to * t; }

using FloatAnimationInfo = AnimationInfo<float, Blend>;
using Vector3AnimationInfo = AnimationInfo<Vec3, ::Lerp>;
using Vector3SlerpAnimationInfo = AnimationInfo<Vec3, ::Slerp>;
using QuaternionAnimationInfo = AnimationInfo<Quat, ::Lerp>;

} // namespace Quorvex::Vircom
