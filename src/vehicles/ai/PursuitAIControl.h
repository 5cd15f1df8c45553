#pragma once

#include "vehicles/ai/BaseAIControl.h"

class RigidBody;

namespace Zelvan {

/// A driver that waits until it has seen its target, and then chases it for good.
class PursuitAIControl : public BaseAIControl {
    DECLARE_TYPE(PursuitAIControl, BaseAIControl)

public:
    Ref<RigidBody> TargetRB; ///< Without one it stays parked.

    Zelvan::PursuitAIConfig PursuitAIConfig;
    Vec3 TargetPoint, TurnPredictionPoint;
    bool InPursuit = false;

    LayerMask ObstacleHitMask() const { return PursuitAIConfig.ObstacleHitMask; }
    float HitPointHeight() const { return PursuitAIConfig.HitPointHeight; }
    float VisibilityArea() const { return PursuitAIConfig.VisibilityArea; }
    float VisibilityAreaIgnoreObstacle() const { return PursuitAIConfig.VisibilityAreaIgnoreObstacle; }
    float HitDellayTime() const { return PursuitAIConfig.HitDellayTime; }

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Chase();
    bool NoticesTarget();

    float LastHitTime = 0.f;
    float StartHitPointDistance = 0.f;
};

} // namespace Zelvan
