/*
 * Looks up two animators at start, the ferry's and the button's own, and from then on writes one
 * bool to each whenever a collider enters or leaves the trigger.
 */
#include "editor/demo/rescue/GameFerryButton.h"

#include "editor/demo/rescue/GameFerry.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(GameFerryButton) {}

void GameFerryButton::OnStart() {
    const GameFerry* ferry = nullptr;
    // Climbs one parent at a time and searches its whole subtree, so the lowest ancestor with a
    // ferry below it wins.
    for (const Transform* above = GetTransform().Parent(); above && !ferry; above = above->Parent())
        ferry = above->GetComponentInChildren<GameFerry>(Inactive::Include);
    if (ferry) m_ferryAnimator = ferry->GetComponent<Animator>();
    m_buttonAnimator = GetComponent<Animator>();
    m_forwardBool = Animator::StringToHash("Forward");
    m_pushBool = Animator::StringToHash("Push");
}

void GameFerryButton::SetPushed(bool pushed) {
    if (m_ferryAnimator) m_ferryAnimator->SetBool(m_forwardBool, pushed);
    if (m_buttonAnimator) m_buttonAnimator->SetBool(m_pushBool, pushed);
}

} // namespace Quorvex::Blockling
