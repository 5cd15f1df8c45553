/*
 * Declares the loading screen, which blocks input while it is up and fades out in a routine.
 */
#pragma once

#include "engine/scene/Component.h"
#include "shell/startup/ILoadingCurtain.h"

class CanvasGroup;

namespace Code::Logic {

class LoadingCurtain : public Component, public ILoadingCurtain {
    DECLARE_TYPE(LoadingCurtain, Component)

public:
    Ref<CanvasGroup> Curtain;
    Ref<Transform> _loadingIcon;

    void Show() override;
    void Hide() override;

    void OnCreate() override;

private:
    Routine FadeOut();
    Routine FadeTo(float alpha);
    void CatchInput(bool catches);

    // The fade under way. `Show` and `Hide` both stop it first, so two fades never lower the alpha
    // together.
    RoutineHandle _fade;
};

} // namespace Code::Logic
