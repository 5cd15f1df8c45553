#pragma once

#include "engine/scene/Component.h"

class WorldText;

namespace Zelvan {

enum class DisappearAction { OnContactEnter, OnContactExit };

/// A floating text that fades away once something has entered, or left, its trigger.
class DisappearingText : public Component {
    DECLARE_TYPE(DisappearingText, Component)

public:
    Ref<WorldText> Text;
    float DisappearTime = 3.f; ///< Seconds.
    DisappearAction Action = DisappearAction::OnContactEnter;

    void OnTriggerEnter(Collider&) override { StartOn(DisappearAction::OnContactEnter); }
    void OnTriggerExit(Collider&) override { StartOn(DisappearAction::OnContactExit); }

private:
    void StartOn(DisappearAction happened);
    Routine Disappear();

    RoutineHandle DisappearRoutine;
};

} // namespace Zelvan
