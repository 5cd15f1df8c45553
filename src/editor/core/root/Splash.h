#pragma once

#include <functional>

#include "engine/scene/Component.h"

class CanvasGroup;

namespace Quorvex::Vircom {

/// A screen that fades in, lets something slow happen behind it, fades out and destroys itself.
class Splash : public Component {
    DECLARE_TYPE(Splash, Component)

public:
    Ref<CanvasGroup> m_progress, m_loadingText; ///< Either may be empty.

    /// Calls the action when the splash is fully shown.
    void Show(std::function<void()> action);
    void FadeProgress(float from, float to, float delay, float duration, CanvasGroup& group, float (*easing)(float),
                      std::function<void()> done = {});

private:
    void FadeOut();
};

} // namespace Quorvex::Vircom
