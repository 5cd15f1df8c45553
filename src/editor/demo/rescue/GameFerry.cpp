/*
 * Holds a passenger to the ferry by a fixed joint. The trigger callbacks remember the rigid body
 * of the character on board, and Lock and Unlock, called by GameFerryBehavior, fasten and release
 * it.
 */
#include "editor/demo/rescue/GameFerry.h"

#include "editor/demo/rescue/BlocklingCharacter.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(GameFerry) {}

// A copy of a ferry that has started brings its joint along.
void GameFerry::OnStart() { m_joint = &Object().GetOrAddComponent<FixedJoint>(); }

void GameFerry::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<BlocklingCharacter>()) m_rig = other.GetComponent<RigidBody>();
}

void GameFerry::OnTriggerExit(Collider& other) {
    if (other.GetComponent<BlocklingCharacter>()) m_rig = nullptr;
}

void GameFerry::Lock() {
    // A broken joint is gone, so the next crossing needs a new one.
    if (!m_joint) m_joint = &Object().AddComponent<FixedJoint>();
    m_joint->SetConnectedBody(m_rig);
    // Undoes the tiny limit that Unlock may have left on a joint that has not broken yet.
    m_joint->BreakForce = Math::Infinity;
}

void GameFerry::Unlock() {
    constexpr float BreaksAtOnce = 0.0001f;
    if (m_joint) m_joint->BreakForce = BreaksAtOnce;
}

} // namespace Quorvex::Blockling
