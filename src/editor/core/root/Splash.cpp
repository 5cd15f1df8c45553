/*
 * Chains fades through the shared animation runner. The progress group fades in, the action runs
 * behind it, and the end of the fade out destroys the object. With no progress group the action
 * runs at once, without any animation.
 */
#include "editor/core/root/Splash.h"

#include "editor/core/animation/Run.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvex::Vircom {

namespace {
constexpr float FadeSeconds = 0.5f;
constexpr float TextFadeSeconds = 0.7f;
} // namespace

DEFINE_TYPE(Splash) { FIELDS(m_progress, m_loadingText); }

void Splash::Show(std::function<void()> action) {
    if (!m_progress) return action();
    FadeProgress(0.f, 1.f, 0.f, FadeSeconds, *m_progress, AnimationEasing::EaseOutCubic, [this, action] {
        action();
        FadeOut();
    });
}

void Splash::FadeOut() {
    if (m_loadingText) FadeProgress(1.f, 0.f, 0.f, TextFadeSeconds, *m_loadingText, AnimationEasing::EaseInCubic);
    FadeProgress(1.f, 0.f, TextFadeSeconds, FadeSeconds, *m_progress, AnimationEasing::EaseInCubic,
                 [this] { Destroy(&Object()); });
}

void Splash::FadeProgress(float from, float to, float delay, float duration, CanvasGroup& group, float (*easing)(float),
                          std::function<void()> done) {
    const auto show = [group = Ref(&group), done](Tracked*, float alpha, float, bool completed) {
        if (group) group->SetAlpha(alpha);
        if (completed && done) done();
    };
    auto animation = std::make_shared<FloatAnimationInfo>(from, to, duration, easing, show, this);
    animation->Delay = delay;
    if (!Run::Instance()) Object().AddComponent<Run>();
    Run::Instance()->Animation(std::move(animation));
}

} // namespace Quorvex::Vircom
