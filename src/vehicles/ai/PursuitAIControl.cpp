/*
 * Keeps a car parked until it notices its target, then steers for where the target is heading.
 * Noticing takes either nearness or a clear line of sight, and is tested only before the chase. A
 * car that gets stuck while chasing backs out before it goes on.
 */
#include "vehicles/ai/PursuitAIControl.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {

DEFINE_TYPE(PursuitAIControl) { FIELDS(TargetRB); }

void PursuitAIControl::OnStart() {
    BaseAIControl::OnStart();
    PursuitAIConfig = ConfigFrom(&PursuitAIConfigAsset::PursuitAIConfig);
    StartHitPointDistance = HalfCarSize() + 0.1f;
}

void PursuitAIControl::OnPhysicsStep() {
    // InPursuit is kept while parked here, so a target assigned later is chased without having to
    // be noticed.
    if (!Car || !AIConfigAsset || !TargetRB) return Park();
    if (Reverse) return ReverseMove();
    if (InPursuit) return Chase();
    Park();
    InPursuit = NoticesTarget();
}

void PursuitAIControl::Chase() {
    // Here the offsets are seconds of the target's travel.
    TargetPoint = TargetRB->Position() + TargetRB->Velocity() * (OffsetToTargetPoint() + SpeedFactorToTargetPoint());
    TurnPredictionPoint =
        TargetRB->Position() + TargetRB->Velocity() * (OffsetTurnPrediction() + SpeedFactorToTurnPrediction());
    const bool behind = GetTransform().InverseTransformPoint(TargetPoint).z < 0.f;
    // With the aim point behind it, the car goes at its lowest speed to turn round.
    DriveAt(behind ? MinSpeed() : SpeedForBend(AngleTo(TurnPredictionPoint), MaxSpeed()));
    SteerTowards(TargetPoint);
    // Must follow DriveAt, as it reverses with the same pedal pressure that was just set.
    RecoverWhenStuck(Vertical());
}

bool PursuitAIControl::NoticesTarget() {
    const Vec3 position = GetTransform().Position();
    // Tested before the timer, so a near target is noticed at once and from any side.
    if (Distance(TargetRB->Position(), position) <= VisibilityAreaIgnoreObstacle()) return true;
    if (!IsDue(LastHitTime, HitDellayTime())) return false;
    const Vec3 direction = (TargetRB->Position() - position).Normalized();
    // A target beside or behind the car is not seen. The look still counts, so the next one comes
    // after the full interval.
    if (Dot(direction, GetTransform().Forward()) <= 0.f) return false;
    const Ray sight(position + direction * StartHitPointDistance + Vec3::Up * HitPointHeight(), direction);
    const auto hit = Physics::Raycast(sight, VisibilityArea(), ObstacleHitMask());
    // The ray reports what it meets first, so an obstacle in between hides the target.
    return hit && TargetRB == hit->Collider->AttachedBody();
}

} // namespace Zelvan
