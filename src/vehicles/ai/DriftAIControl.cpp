/*
 * Drives a car along its path during a scenario, and parks it at the end of an open one. Each step
 * first moves the progress along the path, then sets speed and steering from points further ahead.
 * Now and then a ray looks for a vehicle in front, and its result is used until the next look.
 */
#include "vehicles/ai/DriftAIControl.h"

#include "content/scenarios/Scenarions.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {

DEFINE_TYPE(DriftAIControl) {}

void DriftAIControl::OnStart() {
    // The base class must run first: it may take the settings asset from the path, and it finds
    // the car whose size is used below.
    PositioningAIControl::OnStart();
    DriftAIConfig = ConfigFrom(&DriftAIConfigAsset::DriftAIConfig);
    StartPointDistance = HalfCarSize() + 0.5f;
}

void DriftAIControl::ResetPath() {
    Park();
    ProgressDistance = 0.f;
    OnStart();
}

void DriftAIControl::OnPhysicsStep() {
    if (!Scenarions::IsAnyPlaying() || !CanDrive() || AIPath->Waypoints.size() < 2) return;
    if (Finished()) return Park();
    // Progress has to be brought up to date before ForwardMove, which measures its points from it.
    PositioningAIControl::OnPhysicsStep();
    if (Reverse) return ReverseMove();
    ForwardMove();
    if (IsDue(LastMainHitTime, HitDellayTime())) LookForObstacle();
}

void DriftAIControl::ForwardMove() {
    LookAhead();
    TargetPointResult = (TargetPoint.Position + TurnPredictionPoint.Position) / 2.f;
    float speed = SpeedForBend(AngleTo(TargetPointResult), MaxSpeed());
    if (AheadRB) {
        const float room = Math::InverseLerp(0.f, ObstacleHitDistance(), DistanceToAheadRB);
        // The closer the vehicle ahead, the nearer the speed comes to its own. At 5 m of 15, with
        // 40 m/s wanted and 10 m/s ahead, the result is 20. A faster vehicle never raises the
        // speed.
        speed = Math::Min(speed, Math::Lerp(AheadRB->Velocity().Length(), speed, room));
    }
    DriveAt(Math::Min(speed, SpeedLimit));
    SteerTowards(TargetPointResult);
    RecoverWhenStuck(1.f);
}

void DriftAIControl::LookForObstacle() {
    const Transform& car = GetTransform();
    // Mixing in the direction of travel turns the ray towards where a sliding car is really going.
    const Vec3 direction = (car.Forward() + (Car->RB ? Car->RB->Velocity().Normalized() : Vec3::Zero)) / 2.f;
    const Vec3 origin = car.Position() + car.Up() * HitPointHeight() + direction * StartPointDistance;
    const auto hit = DetectVehicle(origin, direction, ObstacleHitDistance());
    AheadRB = hit ? hit->Collider->AttachedBody() : nullptr;
    DistanceToAheadRB = hit ? hit->Distance : std::numeric_limits<float>::max();
}

} // namespace Zelvan
