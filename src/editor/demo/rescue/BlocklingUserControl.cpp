/*
 * Turns keyboard input into calls of BlocklingCharacter::Move. Frames collect the jump key, and
 * physics steps build a direction in world space from the axes and the camera, hand both over and
 * clear the jump.
 */
#include "editor/demo/rescue/BlocklingUserControl.h"

#include "editor/demo/rescue/BlocklingCharacter.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(BlocklingUserControl) { FIELDS(Cam, HandleInput); }

void BlocklingUserControl::OnStart() {
    if (!Cam && Camera::Main()) Cam = &Camera::Main()->GetTransform();
    m_Character = GetComponent<BlocklingCharacter>();
}

// Several frames may pass before a physics step, so a short press is held until then.
void BlocklingUserControl::OnFrame() { m_Jump = m_Jump || (HandleInput && Input::GetKey(KeyCode::Space)); }

void BlocklingUserControl::OnPhysicsStep() {
    const Vec2 axes = HandleInput ? Vec2{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")} : Vec2::Zero;
    // Flattened and normalized, so a camera that looks down does not slow the walk.
    m_CamForward = Cam ? Cam->Forward().WithY(0.f).Normalized() : Vec3::Forward;
    m_Move = axes.y * m_CamForward + axes.x * (Cam ? Cam->Right() : Vec3::Right);
    // Halved before Move clamps the length to 1: two full axes give 1.41 / 2 = 0.71, one gives
    // 0.5.
    if (Input::GetKey(KeyCode::LeftShift)) m_Move /= 2.f;
    if (m_Character && m_Character->IsActiveAndEnabled()) m_Character->Move(m_Move, false, m_Jump);
    m_Jump = false;
}

} // namespace Quorvex::Blockling
