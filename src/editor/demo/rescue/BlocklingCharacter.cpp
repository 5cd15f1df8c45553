/*
 * Moves a physics body by its animation. Move is the entry point for a physics step: it probes the
 * ground, steers, jumps or falls, fits the capsule and passes the result to the animator. The
 * animator answers through OnRootMotion, which turns the animated step into velocity. The ground
 * flag decides who drives the body: root motion while it is grounded, plain physics in the air.
 * m_GroundCheckDistance is a setting and also working state, which jumping and flying change.
 */
#include "editor/demo/rescue/BlocklingCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Blockling {

namespace {
constexpr float ProbeStartHeight = 0.1f;
// Short probes, so that a jump does not find the ground that it is leaving.
constexpr float TakeOffProbe = 0.1f, RisingProbe = 0.01f;
constexpr float CrouchDivisor = 1.5f;
constexpr float ParameterDampTime = 0.1f; ///< Seconds.
} // namespace

DEFINE_TYPE(BlocklingCharacter) {
    FIELDS(m_MovingTurnSpeed, m_StationaryTurnSpeed, m_JumpPower, m_GravityMultiplier, m_RunCycleLegOffset,
           m_MoveSpeedMultiplier, m_AnimSpeedMultiplier, m_GroundCheckDistance, Enabled);
}

void BlocklingCharacter::OnCreate() {
    m_Animator = &Object().GetOrAddComponent<Animator>();
    m_Rigidbody = &Object().GetOrAddComponent<RigidBody>();
    m_Capsule = &Object().GetOrAddComponent<CapsuleCollider>();
    // The standing size is the base for FitCapsule, which divides these values and not the current
    // ones, so repeated crouching cannot shrink the capsule further.
    m_CapsuleHeight = m_Capsule->Height();
    m_CapsuleCenter = m_Capsule->Center();
    m_Rigidbody->SetConstraints(BodyConstraints::FreezeRotation);
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    m_Animator->RootMotion.Subscribe(this, &BlocklingCharacter::OnRootMotion);
}

void BlocklingCharacter::OnStart() {
    // A disabled character counts as standing on level ground without a probe.
    if (Enabled) CheckGround();
    else SetGround(true, Vec3::Up);
    // The first frame may come before the first physics step, and must not show a fall.
    m_Animator->SetBool("OnGround", m_IsGrounded);
}

void BlocklingCharacter::CheckGround() {
    const Ray probe{GetTransform().Position() + Vec3::Up * ProbeStartHeight, Vec3::Down};
    const auto hit = Physics::Raycast(probe, m_GroundCheckDistance);
    // A hit ends the short probes of a jump or a flight.
    if (hit) m_GroundCheckDistance = m_OrigGroundCheckDistance;
    SetGround(hit.has_value(), hit ? hit->Normal : Vec3::Up);
}

void BlocklingCharacter::SetGround(bool grounded, Vec3 normal) {
    m_IsGrounded = m_Animator->ApplyRootMotion = grounded;
    m_GroundNormal = normal;
}

void BlocklingCharacter::Move(Vec3 move, bool crouch, bool jump) {
    if (Enabled) {
        CheckGround();
        // Clamping keeps diagonal input from being faster: (1, 0, 1) has length 1.41 and is cut to
        // 1. Local space lets Steer read x as sideways and z as ahead.
        move = ProjectOnPlane(GetTransform().InverseTransformDirection(ClampLength(move, 1.f)), m_GroundNormal);
        Steer(move);
        if (!m_IsGrounded) Fly();
        else if (jump && !crouch && m_Animator->CurrentState().IsName("Grounded")) Jump();
        FitCapsule(crouch);
    }
    // Runs for a disabled character too, which then shows the amounts of its last Steer.
    if (m_Animator && m_Animator->IsInitialized()) UpdateAnimator(move != Vec3::Zero);
}

// Turns in proportion to the angle between facing and wanted direction, so the turn slows as the
// two meet. A move straight to the right has an angle of 1.57 and a forward amount of 0, which
// gives 1.57 * 180 = 283 degrees per second, or about 5.7 in a step of 0.02 s.
void BlocklingCharacter::Steer(Vec3 localMove) {
    // A zero vector may have a z of minus zero, whose angle is half a turn.
    m_TurnAmount = localMove == Vec3::Zero ? 0.f : std::atan2(localMove.x, localMove.z);
    m_ForwardAmount = localMove.z;
    const float yaw =
        m_TurnAmount * Math::Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount) * Time::Delta();
    if (yaw != 0.f) m_Rigidbody->MoveRotation(m_Rigidbody->Rotation() * Quat::Euler(0.f, yaw, 0.f));
}

void BlocklingCharacter::Jump() {
    m_OrigGroundCheckDistance = std::exchange(m_GroundCheckDistance, TakeOffProbe);
    m_Rigidbody->SetVelocity(m_Rigidbody->Velocity().WithY(m_JumpPower));
    // Clearing the flag now lets UpdateAnimator show the jump in this same step and stops root
    // motion from replacing the horizontal speed of the take-off.
    SetGround(false, m_GroundNormal);
}

void BlocklingCharacter::Fly() {
    // The subtracted 1 stands for the gravity that the body gets anyway: a multiplier of 2 adds
    // one more share, and 1 adds nothing.
    m_Rigidbody->AddForce(Physics::Gravity * (m_GravityMultiplier - 1.f));
    // Only while it rises: one that has come to rest with the short probe would never find the ground again.
    m_GroundCheckDistance = m_Rigidbody->Velocity().y > 0.f ? RisingProbe : m_OrigGroundCheckDistance;
}

// Resizes the capsule when the crouch state changes. Standing up waits for headroom: under a
// ceiling the flag stays set and the capsule keeps its size until a step finds the way clear. In
// the air a crouch request is ignored.
void BlocklingCharacter::FitCapsule(bool crouch) {
    const bool ducking = m_IsGrounded && crouch;
    if (!ducking && IsUnderCeiling()) {
        m_Crouching = true;
    } else if (ducking != m_Crouching) {
        const float divisor = ducking ? CrouchDivisor : 1.f;
        m_Capsule->SetHeight(m_CapsuleHeight / divisor);
        m_Capsule->SetCenter(m_CapsuleCenter / divisor);
        m_Crouching = ducking;
    }
}

// Sweeps a sphere of half the capsule's radius up from the feet to slightly above standing height.
// With radius 0.4 and height 1.6, its centre goes from 0.2 to 1.6, so its top reaches 1.8.
bool BlocklingCharacter::IsUnderCeiling() const {
    const float radius = m_Capsule->Radius() / 2;
    const Ray upwards{m_Rigidbody->Position() + Vec3::Up * radius, Vec3::Up};
    return Physics::SphereCast(upwards, radius, m_CapsuleHeight - radius, Layers::All, Triggers::Ignore).has_value();
}

void BlocklingCharacter::UpdateAnimator(bool moving) {
    m_Animator->SetFloat("Forward", m_ForwardAmount, ParameterDampTime, Time::Delta());
    m_Animator->SetFloat("Turn", m_TurnAmount, ParameterDampTime, Time::Delta());
    m_Animator->SetBool("Crouch", m_Crouching);
    m_Animator->SetBool("OnGround", m_IsGrounded);
    if (m_IsGrounded) {
        // Picks the leg by the half of the run cycle: a time of 2.4 plus the offset 0.2 wraps to
        // 0.6, the second half, so the sign is negative. It is not written in the air, so the leg
        // of the take-off stays.
        const float phase = Math::Repeat(m_Animator->CurrentState().NormalizedTime + m_RunCycleLegOffset, 1.f);
        m_Animator->SetFloat("JumpLeg", phase < 0.5f ? m_ForwardAmount : -m_ForwardAmount);
    } else {
        m_Animator->SetFloat("Jump", m_Rigidbody->Velocity().y);
    }
    m_Animator->Speed = m_IsGrounded && moving ? m_AnimSpeedMultiplier : 1.f;
}

void BlocklingCharacter::OnRootMotion(Vec3 motion) {
    // A delta of zero would divide by zero below.
    if (!m_IsGrounded || Time::Delta() <= 0.f || !m_Rigidbody || m_Rigidbody->IsKinematic()) return;
    // The motion is a distance, so 0.05 m in 0.02 s becomes 2.5 m/s. The body keeps its own
    // vertical speed, which leaves gravity in charge of it.
    m_Rigidbody->SetVelocity((motion * m_MoveSpeedMultiplier / Time::Delta()).WithY(m_Rigidbody->Velocity().y));
}

} // namespace Quorvex::Blockling
