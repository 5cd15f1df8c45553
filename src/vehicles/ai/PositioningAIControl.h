#pragma once

#include "vehicles/ai/AIPath.h"
#include "vehicles/ai/BaseAIControl.h"

namespace Zelvan {

/// A driver that keeps track of how far along a path it is.
class PositioningAIControl : public BaseAIControl {
    DECLARE_TYPE(PositioningAIControl, BaseAIControl)

public:
    using RoutePoint = Zelvan::AIPath::RoutePoint;

    Ref<Zelvan::AIPath> AIPath; ///< Left empty, the scene's first path.

    float SpeedLimit = 0.f;
    float ProgressDistance = 0.f; ///< Metres; it goes on rising lap after lap.
    RoutePoint ProgressPoint;
    RoutePoint TargetPoint, TurnPredictionPoint;

    bool Finished() const { return AIPath && !AIPath->LoopedPath && ProgressDistance >= AIPath->Length; }

    /// Without a path or settings it logs an error and disables itself.
    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    bool CanDrive() const { return Car && AIPath && AIConfigAsset; }
    /// Places `TargetPoint` and `TurnPredictionPoint`, further ahead the faster the car goes.
    void LookAhead();

private:
    void FindClosestProgress();
};

} // namespace Zelvan
