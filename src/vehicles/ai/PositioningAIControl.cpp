/*
 * Follows the car's position along a path as a distance in metres. Starting picks the path and
 * settings and searches the whole route for the nearest point. After that each physics step only
 * moves the progress forwards, until its point is no longer behind the car. LookAhead then samples
 * the route beyond it.
 */
#include "vehicles/ai/PositioningAIControl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {
namespace {

constexpr float SampleStep = 0.5f; ///< Metres.

} // namespace

DEFINE_TYPE(PositioningAIControl) { FIELDS(AIPath); }

void PositioningAIControl::OnStart() {
    if (!AIPath) AIPath = Zelvan::AIPath::FirstPath;
    // The driver's own settings take precedence over those of the path.
    if (AIPath && !AIConfigAsset) AIConfigAsset = AIPath->AIConfigAsset;
    if (!AIPath || !AIConfigAsset) {
        Log::Error("{}", AIPath ? "AIConfig not found" : "AIPath not found");
        return SetEnabled(false);
    }
    BaseAIControl::OnStart();
    FindClosestProgress();
}

void PositioningAIControl::FindClosestProgress() {
    const Vec3 position = GetTransform().Position();
    float nearest = Math::Infinity;
    ProgressDistance = 0.f;
    // The search goes one sample past the length, so the end of an open path is tested too. A path
    // of zero length still gets one sample.
    for (int sample = 0; float(sample - 1) * SampleStep < AIPath->Length; ++sample) {
        const float gap = Distance(AIPath->GetRoutePoint(float(sample) * SampleStep).Position, position);
        // On a tie the earlier point wins.
        if (gap >= nearest) continue;
        nearest = gap;
        ProgressDistance = float(sample) * SampleStep;
    }
    ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
}

void PositioningAIControl::OnPhysicsStep() {
    if (!CanDrive()) return;
    const Vec3 position = GetTransform().Position();
    // A fast car moves the point by its own travel per step, which saves samples; a slow or
    // standing one still advances by half a metre.
    const float stride = Math::Max(Car->CurrentSpeed * Time::Step, SampleStep);
    // On a small or twisted loop every point may lie behind the car.
    for (float searched = 0.f;
         searched < AIPath->Length && Dot(ProgressPoint.Position - position, ProgressPoint.Direction) < 0.f;
         searched += stride) {
        ProgressDistance += stride;
        ProgressPoint = AIPath->GetRoutePoint(ProgressDistance);
    }
    SpeedLimit = ProgressPoint.SpeedLimit;
}

void PositioningAIControl::LookAhead() {
    TargetPoint = AIPath->GetRoutePoint(ProgressDistance + OffsetToTargetPoint() +
                                        SpeedFactorToTargetPoint() * Car->CurrentSpeed);
    TurnPredictionPoint = AIPath->GetRoutePoint(ProgressDistance + OffsetTurnPrediction() +
                                                SpeedFactorToTurnPrediction() * Car->CurrentSpeed);
}

} // namespace Zelvan
