/*
 * Passes a character controller's motion to an animator on each frame; both references must be set
 * by then.
 */
#include "world/showcase/WalkerGait.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CharacterController.h"
#include "world/figures/Figure.h"

DEFINE_TYPE(WalkerGait) { FIELDS(Walker, Figure); }

void WalkerGait::OnFrame() {
    constexpr float DampSeconds = 0.1f;
    const Vec3 velocity = Walker->Velocity();
    // 1 at a full run. Only this value is damped, so take-off and landing show at once.
    Figure->SetFloat("Forward", velocity.XZ().Length() / FigureRunSpeed, DampSeconds, Time::Delta());
    Figure->SetFloat("Jump", velocity.y);
    Figure->SetBool("OnGround", Walker->IsGrounded());
}
