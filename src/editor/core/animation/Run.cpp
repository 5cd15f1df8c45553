/*
 * Moves each listed animation through its delay and then its duration, and drops it once it is
 * finished or aborted. Ownership is shared, so a caller can keep its pointer to abort or remove
 * the animation later.
 */
#include "editor/core/animation/Run.h"

#include <algorithm>

#include "engine/core/HookGuard.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(Run) {}

void Run::Animation(std::shared_ptr<IAnimationInfo> animation) {
    if (!animation) throw std::invalid_argument("animation");
    if (!IsRunning(animation)) m_animations.push_back(std::move(animation));
}

bool Run::IsRunning(const std::shared_ptr<IAnimationInfo>& animation) const {
    return std::ranges::find(m_animations, animation) != m_animations.end();
}

void Run::OnFrame() {
    // Over a copy, since callbacks start and remove animations.
    for (const auto& animation : std::vector(m_animations)) {
        if (!IsRunning(animation)) continue;
        // A frame goes either to the delay or to the animation; time left over from the delay is
        // not added to T.
        if (animation->Delay > 0.f) {
            animation->Delay -= Time::UnscaledDelta();
        } else {
            // SetT stores the time before it calls back, so an animation whose callback throws
            // still advances.
            Guarded(this, "an animation", [&] { animation->SetT(animation->T() + Time::UnscaledDelta()); });
            if (animation->T() >= animation->Duration()) Remove(animation);
        }
        if (animation->IsAborted()) Remove(animation);
    }
}

} // namespace Quorvex::Vircom
