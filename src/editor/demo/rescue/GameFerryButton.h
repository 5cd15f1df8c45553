#pragma once

#include "engine/scene/Component.h"

class Animator;

namespace Quorvex::Blockling {

/// Sends the nearest ferry in the hierarchy across when something steps on it, and back when anything steps off.
class GameFerryButton : public Component {
    DECLARE_TYPE(GameFerryButton, Component)

public:
    void OnStart() override;
    void OnTriggerEnter(Collider&) override { SetPushed(true); }
    void OnTriggerExit(Collider&) override { SetPushed(false); }

private:
    void SetPushed(bool pushed);

    Ref<Animator> m_ferryAnimator, m_buttonAnimator;
    int m_forwardBool = 0, m_pushBool = 0;
};

} // namespace Quorvex::Blockling
