#pragma once

#include <functional>

#include "engine/animation/Easing.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

class Transform;

enum class LoopType { Restart, Yoyo };

/// Animates a value over game time, or over real time when asked. It reads its start value when it begins, after its
/// delay; it runs on inactive targets and ends with dead ones. Set it up in the statement that makes it, and do not
/// keep it:
///
///     Tween::LocalMove(ram, to, 2.f).SetEase(Ease::InQuad).SetDelay(1.f).SetLoops(Tween::Endless, LoopType::Yoyo);
class Tween {
public:
    static constexpr int Endless = -1;
    /// Applies eased progress, where 0 is the start value and 1 the end value.
    using Apply = std::function<void(float)>;

    static Tween& Move(Transform& target, Vec3 to, float duration);
    static Tween& LocalMove(Transform& target, Vec3 to, float duration);
    /// By the shortest way.
    static Tween& Rotate(Transform& target, Quat to, float duration);
    /// About its own axes, by angles that may be whole turns.
    static Tween& LocalRotateBy(Transform& target, Vec3 degrees, float duration);
    static Tween& Scale(Transform& target, Vec3 to, float duration);
    /// For anything tracked that has `Alpha()` and `SetAlpha()`.
    template <class T> static Tween& Fade(T& target, float to, float duration) {
        return Custom(target, duration, [&target, to]() -> Apply {
            return [&target, to, from = target.Alpha()](float t) { target.SetAlpha(Math::LerpUnclamped(from, to, t)); };
        });
    }
    /// `begin` reads the start value. Neither function is called once the target is dead.
    static Tween& Custom(const Tracked& target, float duration, std::function<Apply()> begin);

    /// Stops the target's tweens where they are, without completing them. Harmless on null.
    static void Kill(const Tracked* target);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Each way of a yo-yo counts as one loop.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// Counts real time, so that the time scale does not reach it.
    Tween& SetRealTime();
    /// The callback is dropped when its owner has died.
    Tween& OnComplete(const Tracked* owner, std::function<void()> callback);

private:
    friend class TweenRunner;
    void Advance(float seconds);

    Ref<const Tracked> _target, _callbackOwner;
    std::function<Apply()> _begin;
    Apply _apply;
    std::function<void()> _onComplete;
    double _elapsed = 0.0;
    float _duration = 0.f, _delay = 0.f;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _realTime = false;
    bool _ended = false;
};
