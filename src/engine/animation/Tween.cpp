/*
 * Changes a target over time. The factories all go through `Custom`, which hands the tween to
 * `TweenRunner` and returns a reference for chaining the setters. The runner owns the tween and
 * destroys it once it has ended or its target is gone, so that reference must not be kept. The
 * starting value is read at the first step after the delay, not when the tween is made.
 */
#include "engine/animation/Tween.h"

#include "engine/core/HookGuard.h"
#include "engine/core/Time.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Transform.h"

class TweenRunner : public Subsystem {
public:
    std::vector<std::unique_ptr<Tween>> Tweens;

    void Animate() override {
        // A tween that a completion callback starts takes its first step in the next frame.
        for (size_t i = 0, startedBefore = Tweens.size(); i < startedBefore; ++i) {
            // Tweens are held by pointer, so this reference stays valid when a callback adds one
            // and the vector grows.
            Tween& tween = *Tweens[i];
            const float seconds = tween._realTime ? Time::UnscaledDelta() : Time::Delta();
            if (IsRunning(tween)) Guarded(tween._target, "a tween", [&] { tween.Advance(seconds); });
        }
        // Removal waits until the loop is over, so its indices hold; `Kill` only marks tweens for
        // the same reason.
        std::erase_if(Tweens, [](const auto& tween) { return !IsRunning(*tween); });
    }

    static bool IsRunning(const Tween& tween) { return !tween._ended && tween._target; }
};

namespace {

Tween& TweenVector(Transform& target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                   float duration) {
    return Tween::Custom(target, duration, [=, &target]() -> Tween::Apply {
        // The last step writes `to` itself, without rounding. The lerp is unclamped because the
        // "back" curves leave 0..1.
        return [=, &target, from = (target.*get)()](float t) {
            (target.*set)(t == 1.f ? to : LerpUnclamped(from, to, t));
        };
    });
}

} // namespace

Tween& Tween::Move(Transform& target, Vec3 to, float duration) {
    return TweenVector(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween& Tween::LocalMove(Transform& target, Vec3 to, float duration) {
    return TweenVector(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween& Tween::Scale(Transform& target, Vec3 to, float duration) {
    return TweenVector(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween& Tween::Rotate(Transform& target, Quat to, float duration) {
    return Custom(target, duration, [&target, to]() -> Apply {
        return [&target, to, from = target.Rotation()](float t) { target.SetRotation(SlerpUnclamped(from, to, t)); };
    });
}

Tween& Tween::LocalRotateBy(Transform& target, Vec3 degrees, float duration) {
    return Custom(target, duration, [&target, degrees]() -> Apply {
        return [&target, degrees, from = target.LocalRotation()](float t) {
            // Scales the angles instead of blending two rotations, so 360 degrees makes a full
            // turn although start and end coincide.
            target.SetLocalRotation(from * Quat::Euler(degrees * t));
        };
    });
}

Tween& Tween::Custom(const Tracked& target, float duration, std::function<Apply()> begin) {
    Tween& tween = *Subsystem::Get<TweenRunner>().Tweens.emplace_back(std::make_unique<Tween>());
    tween._target = &target;
    tween._duration = duration;
    tween._begin = std::move(begin);
    return tween;
}

void Tween::Kill(const Tracked* target) {
    TweenRunner* runner = Subsystem::Find<TweenRunner>();
    if (!runner || !target) return;
    for (const auto& tween : runner->Tweens)
        if (tween->_target == target) tween->_ended = true;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = Math::Max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count means endless, and 0 becomes 1.
    _loops = count < 0 ? Endless : Math::Max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetRealTime() {
    _realTime = true;
    return *this;
}

Tween& Tween::OnComplete(const Tracked* owner, std::function<void()> callback) {
    _callbackOwner = owner;
    _onComplete = std::move(callback);
    return *this;
}

// With a delay of 1 s, a duration of 2 s and three loops, 4.5 s gives 1.75 laps: lap 1 at progress
// 0.75, which a yoyo plays backwards as 0.25.
void Tween::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed < _delay) return;
    if (!_apply) _apply = _begin();

    const double laps = _duration > 0.f ? (_elapsed - _delay) / _duration : Math::Max(_loops, 1);
    // A duration of 0 completes at the first step after the delay. The small tolerance keeps
    // rounding in the summed time from costing another frame.
    const bool complete = !(_duration > 0.f) || (_loops != Endless && laps >= _loops - 1e-6);
    // Completion lands on the end of the last lap, however far time overshot. A yoyo of two loops
    // therefore ends at its starting value.
    const double lap = complete ? Math::Max(_loops, 1) - 1 : std::floor(laps);
    const float progress = complete ? 1.f : float(laps - lap);
    const bool returning = _loopType == LoopType::Yoyo && std::fmod(lap, 2.0) == 1.0;
    // Set before the calls below, since either may use `Kill`, whose mark a later assignment could
    // overwrite.
    _ended = complete;
    _apply(Eased(_ease, returning ? 1.f - progress : progress));
    if (complete && _onComplete && _callbackOwner) _onComplete();
}
