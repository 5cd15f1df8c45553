/*
 * Joins a character's body, movement and input for the game, and reports when it leaves. The
 * goal's trigger leads to OnPlayerFinish, a deep fall or the K key to OnPlayerDie; both paths go
 * through Leave first, so the game hears of a character that is already frozen and without input.
 */
#include "editor/demo/rescue/GameCharacter.h"

#include "editor/demo/rescue/BlocklingCharacter.h"
#include "editor/demo/rescue/BlocklingUserControl.h"
#include "editor/demo/rescue/BlocklingsGame.h"
#include "editor/demo/rescue/GameGoal.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Blockling {

namespace {
constexpr float DeadlyHeight = -25.f;
constexpr float SoulSeconds = 2.f;
} // namespace

DEFINE_TYPE(GameCharacter) { FIELDS(Game, m_isActive); }

BlocklingUserControl& GameCharacter::UserControl() const { return Object().GetOrAddComponent<BlocklingUserControl>(); }
Transform* GameCharacter::Camera() const { return UserControl().Cam; }
void GameCharacter::SetCamera(Transform* camera) { UserControl().Cam = camera; }
// Even this query adds the control if the object has none.
bool GameCharacter::HandleInput() const { return UserControl().HandleInput; }
void GameCharacter::SetHandleInput(bool handleInput) { UserControl().HandleInput = handleInput; }

// Freezing takes both parts: a kinematic body is not moved by forces, and a disabled
// BlocklingCharacter ignores Move's direction.
void GameCharacter::SetIsActive(bool active) {
    m_isActive = active;
    if (RigidBody* body = GetComponent<RigidBody>()) body->SetIsKinematic(!active);
    if (BlocklingCharacter* character = GetComponent<BlocklingCharacter>()) character->Enabled = active;
}

void GameCharacter::OnStart() {
    if (const Transform* soul = GetTransform().Find("Soul")) m_soul = &soul->Object();
    m_skinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    if (!Game) Game = Scenes::Find<BlocklingsGame>();
}

void GameCharacter::OnFrame() {
    // Die relies on this check, as it uses Game without testing it.
    if (!Game || !Game->IsGameRunning()) return;
    // K does not ask who is being steered, so it ends every character still in play.
    if (GetTransform().Position().y < DeadlyHeight || Input::GetKeyDown(KeyCode::K)) Die();
}

void GameCharacter::OnTriggerEnter(Collider& other) {
    // The object outlives its rescue by SoulSeconds and may touch the goal again, which must not
    // count twice.
    if (m_hasLeft || (Game && !Game->IsGameRunning()) || other.Object().Tag != GameGoal::Tag) return;
    Leave();
    if (Game) Game->OnPlayerFinish(this);
}

void GameCharacter::Die() {
    Leave();
    Game->OnPlayerDie(this);
}

void GameCharacter::Leave() {
    m_hasLeft = true;
    // Stops OnFrame, so a character that goes on falling does not die again.
    SetEnabled(false);
    SetIsActive(false);
    SetHandleInput(false);
    if (m_skinnedMeshRenderer) m_skinnedMeshRenderer->SetEnabled(false);
    if (m_soul) m_soul->SetActive(true);
    Destroy(&Object(), SoulSeconds);
}

} // namespace Quorvex::Blockling
