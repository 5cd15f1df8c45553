/*
 * Watches the animator for a change of state and passes it on to the ferry: the two idle states
 * release the passenger, any other state fastens it.
 */
#include "editor/demo/rescue/GameFerryBehavior.h"

#include "editor/demo/rescue/GameFerry.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(GameFerryBehavior) {}

void GameFerryBehavior::OnStart() {
    m_animator = GetComponent<Animator>();
    m_ferry = GetComponent<GameFerry>();
    // Taking the first state as known keeps it from counting as a change.
    if (m_animator) m_shortNameHash = m_animator->CurrentState().NameHash;
}

void GameFerryBehavior::OnFrame() {
    if (!m_animator || !m_ferry) return;
    const AnimatorStateInfo state = m_animator->CurrentState();
    // Stores the new hash while comparing the old, so one change causes one call.
    if (std::exchange(m_shortNameHash, state.NameHash) == state.NameHash) return;
    if (state.IsName("IdleForward") || state.IsName("IdleBackward")) m_ferry->Unlock();
    else m_ferry->Lock();
}

} // namespace Quorvex::Blockling
