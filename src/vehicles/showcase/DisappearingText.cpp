/*
 * Fades a world text out after the chosen trigger event, then destroys the text's object.
 */
#include "vehicles/showcase/DisappearingText.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/WorldText.h"

namespace Zelvan {

DEFINE_TYPE(DisappearingText) { FIELDS(Text, DisappearTime, Action); }

void DisappearingText::StartOn(DisappearAction happened) {
    // The handle test keeps further events from starting a second fade beside the first.
    if (happened == Action && Text && !DisappearRoutine && Object().ActiveInHierarchy())
        DisappearRoutine = StartRoutine(Disappear());
}

Routine DisappearingText::Disappear() {
    // With 3 seconds, 1.5 left give an alpha of 0.5. A time of zero skips the loop and its
    // division.
    for (float left = DisappearTime; left > 0.f && Text;) {
        left -= Time::Delta();
        Text->SetAlpha(Math::Clamp01(left / DisappearTime));
        co_await NextFrame{};
    }
    if (Text) Destroy(&Text->Object());
}

} // namespace Zelvan
