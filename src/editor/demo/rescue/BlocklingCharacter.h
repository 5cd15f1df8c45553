#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Animator;
class CapsuleCollider;
class RigidBody;

namespace Quorvex::Blockling {

/// A body that walks by its animation's root motion, turns, jumps and crouches. It adds the rigid body, the capsule
/// and the animator that it needs, if they are missing.
class BlocklingCharacter : public Component {
    DECLARE_TYPE(BlocklingCharacter, Component)

public:
    float m_MovingTurnSpeed = 360.f; ///< Degrees per second, for each radian that it is off course.
    float m_StationaryTurnSpeed = 180.f;
    float m_JumpPower = 12.f; ///< m/s.
    float m_GravityMultiplier = 2.f;
    float m_RunCycleLegOffset = 0.2f;
    float m_MoveSpeedMultiplier = 1.f;
    float m_AnimSpeedMultiplier = 1.f;
    float m_GroundCheckDistance = 0.1f; ///< Metres, from 0.1 above the feet.
    bool Enabled = false;               ///< Whether it may move.

    /// One physics step towards a direction in world space.
    void Move(Vec3 move, bool crouch, bool jump);
    bool IsGrounded() const { return m_IsGrounded; }
    bool IsCrouching() const { return m_Crouching; }

    void OnCreate() override;
    void OnStart() override;

private:
    void CheckGround();
    void SetGround(bool grounded, Vec3 normal);
    void Steer(Vec3 localMove);
    void Jump();
    void Fly();
    void FitCapsule(bool crouch);
    bool IsUnderCeiling() const;
    void UpdateAnimator(bool moving);
    void OnRootMotion(Vec3 motion);

    float m_OrigGroundCheckDistance = 0.f;
    bool m_IsGrounded = false;
    float m_TurnAmount = 0.f; ///< Radians.
    float m_ForwardAmount = 0.f;
    Vec3 m_GroundNormal;
    float m_CapsuleHeight = 0.f;
    Vec3 m_CapsuleCenter;
    bool m_Crouching = false;
    Ref<RigidBody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> m_Capsule;
};

} // namespace Quorvex::Blockling
