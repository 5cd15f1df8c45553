#pragma once

#include "engine/scene/Component.h"

class Animator;

namespace Quorvex::Blockling {

class GameFerry;

/// Locks the ferry when its animation leaves a resting state, and unlocks it when it reaches one.
class GameFerryBehavior : public Component {
    DECLARE_TYPE(GameFerryBehavior, Component)

public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Animator> m_animator;
    Ref<GameFerry> m_ferry;
    int m_shortNameHash = 0;
};

} // namespace Quorvex::Blockling
