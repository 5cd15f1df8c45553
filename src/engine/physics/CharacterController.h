#pragma once

#include "engine/physics/CapsuleCollider.h"

/// An upright capsule without a body that moves only when told to, and slides along what is in its way.
class CharacterController : public CapsuleCollider {
    DECLARE_TYPE(CharacterController, CapsuleCollider)

public:
    float SlopeLimit = 45.f; ///< The steepest ground that it walks up, in degrees.
    float StepOffset = 0.3f; ///< The highest step that it climbs, in metres.
    float SkinWidth = 0.02f; ///< The gap that it keeps, in metres.

    /// Applies no gravity.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return _grounded; }
    /// What the last move achieved, per second.
    Vec3 Velocity() const { return _velocity; }

private:
    bool MovesByItself() const override { return true; }
    std::optional<RaycastHit> Sweep(Vec3 position, Vec3 direction, float distance) const;
    bool IsWalkable(Vec3 normal) const;
    bool StandsOn(const RaycastHit& hit) const;
    Vec3 ClearOfGround(Vec3 position) const;
    Vec3 Slide(Vec3 position, Vec3 motion);
    Vec3 Walk(Vec3 position, Vec3 motion);

    bool _grounded = false;
    Vec3 _velocity;
};
