#include "shell/startup/LoadingCurtain.h"

#include "engine/animation/Tween.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace Code::Logic {
namespace {

constexpr float SpinSeconds = 1.5f;
constexpr float InputReleaseAlpha = 0.9f;
constexpr float FadeStep = 0.03f;
constexpr float FadeStepSeconds = 0.02f;

} // namespace

DEFINE_TYPE(LoadingCurtain) {
    // It puts itself away when created, which must happen before the start-up shows it.
    type.Order(-1);
    FIELDS(Curtain, _loadingIcon);
}

void LoadingCurtain::OnCreate() {
    Object().KeepAcrossScenes();
    Object().SetActive(false);
}

void LoadingCurtain::Show() {
    // A fade left running would take the curtain away in the middle of the next load.
    _fade.Stop();
    Object().SetActive(true);
    CatchInput(true);
    Curtain->SetAlpha(1.f);
    Tween::Kill(_loadingIcon);
    Tween::LocalRotateBy(*_loadingIcon, {0.f, 0.f, -360.f}, SpinSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless)
        .SetRealTime();
}

void LoadingCurtain::Hide() {
    _fade.Stop();
    if (Object().ActiveInHierarchy()) _fade = StartRoutine(FadeOut());
}

Routine LoadingCurtain::FadeOut() {
    co_await FadeTo(InputReleaseAlpha);
    CatchInput(false);
    co_await FadeTo(0.f);
    Object().SetActive(false);
}

// In real time: a slow motion that the player kept for a restart must not hold the next map behind the curtain.
Routine LoadingCurtain::FadeTo(float alpha) {
    while (Curtain->Alpha() > alpha) {
        Curtain->SetAlpha(Curtain->Alpha() - FadeStep);
        co_await RealSeconds{FadeStepSeconds};
    }
}

void LoadingCurtain::CatchInput(bool catches) {
    Curtain->Interactable = catches;
    Curtain->BlocksRaycasts = catches;
}

} // namespace Code::Logic
