#pragma once

#include "vehicles/ai/PositioningAIControl.h"

class RigidBody;

namespace Zelvan {

/// The driver of the bot cars. It follows its path while a scenario plays, and slows for a vehicle ahead.
class DriftAIControl : public PositioningAIControl {
    DECLARE_TYPE(DriftAIControl, PositioningAIControl)

public:
    Zelvan::DriftAIConfig DriftAIConfig;
    Vec3 TargetPointResult;

    float ObstacleHitDistance() const { return DriftAIConfig.ObstacleHitDistance; }
    float HitPointHeight() const { return DriftAIConfig.HitPointHeight; }
    float HitDellayTime() const { return DriftAIConfig.HitDellayTime; }

    /// Parks, and takes up the path again at its nearest point.
    void ResetPath();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void ForwardMove();
    void LookForObstacle();

    Ref<RigidBody> AheadRB;
    float DistanceToAheadRB = 0.f;
    float LastMainHitTime = 0.f;
    float StartPointDistance = 0.f;
};

} // namespace Zelvan
