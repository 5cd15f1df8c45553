#pragma once

#include <array>

#include "vehicles/ai/PositioningAIControl.h"

class RigidBody;

namespace Zelvan {

/// A driver that follows a path and overtakes within the path's overtaking zones.
class RaceAIControl : public PositioningAIControl {
    DECLARE_TYPE(RaceAIControl, PositioningAIControl)

public:
    Zelvan::RaceAIConfig RaceAIConfig;
    float CurrentHorizontalOffset = 0.f; ///< Metres to the right of the path.
    Vec3 HorizontalOffset;               ///< The same in world space.

    float Aggressiveness() const { return RaceAIConfig.Aggressiveness; }
    float ObstacleHitDistance() const { return RaceAIConfig.ObstacleHitDistance; }
    float HitPointHeight() const { return RaceAIConfig.HitPointHeight; }
    float ChangeHorizontalOffsetSpeed() const { return RaceAIConfig.ChangeHorizontalOffsetSpeed; }
    float OffsetForMainHitPoints() const { return RaceAIConfig.OffsetForMainHitPoints; }
    float OffsetForMainHitDirections() const { return RaceAIConfig.OffsetForMainHitDirections; }
    float OffsetForAdditionalHitPoints() const { return RaceAIConfig.OffsetForAdditionalHitPoints; }
    float MainHitDellayTime() const { return RaceAIConfig.MainHitDellayTime; }
    float AdditionalHitDellayTime() const { return RaceAIConfig.AdditionalHitDellayTime; }

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    enum Side { Left, Right, Centre };

    void ForwardMove();
    float TargetSpeed() const;
    float DesiredOffset() const;
    void UpdateOffset();
    void CastMainRays();
    void CastAdditionalRays();

    Ref<RigidBody> AheadRB;
    float DistanceToAheadCollider = 0.f;
    /// The main rays look ahead from the nose, the additional ones along the flanks from the tail. Both go by `Side`.
    std::array<std::optional<RaycastHit>, 3> MainHits;
    std::array<std::optional<RaycastHit>, 2> AdditionalHits;
    std::array<Vec3, 3> MainHitPoints;
    std::array<Vec3, 2> AdditionalHitPoints;
    float LastMainHitsTime = 0.f, LastAdditionalHitsTime = 0.f;
};

} // namespace Zelvan
