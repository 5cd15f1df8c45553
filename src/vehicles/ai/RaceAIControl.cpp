/*
 * Drives a car along a path and shifts it sideways within the path's overtaking zones. Each
 * physics step lets the base class run, then sets speed, offset and steering, and casts the rays
 * that are due last, so decisions rest on hits from an earlier step. The main rays give the
 * nearest body ahead, which limits the speed and hastens the sideways shift; both sets of rays
 * help to choose the side.
 */
#include "vehicles/ai/RaceAIControl.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {
namespace {

constexpr float FollowingGap = 2.f; ///< Metres.
constexpr float FreeRoadOffsetRate = 0.2f;

} // namespace

DEFINE_TYPE(RaceAIControl) {}

void RaceAIControl::OnStart() {
    PositioningAIControl::OnStart();
    RaceAIConfig = ConfigFrom(&RaceAIConfigAsset::RaceAIConfig);
    if (!Car) return;
    const Vec3 extents = Car->Bounds.Extents;
    const float height = HitPointHeight();
    const float nose = extents.x + OffsetForMainHitPoints();
    const float flank = extents.x + OffsetForAdditionalHitPoints();
    MainHitPoints = {
        {{-nose, height, extents.z}, {nose, height, extents.z}, {Car->Bounds.Center.x, height, extents.z + 1.f}}};
    AdditionalHitPoints = {{{-flank, height, -extents.z}, {flank, height, -extents.z}}};
}

void RaceAIControl::OnPhysicsStep() {
    if (!CanDrive() || Finished()) return Park();
    PositioningAIControl::OnPhysicsStep();
    // No rays are cast while reversing, so the last hits stay as they are until the car drives
    // forwards again.
    if (Reverse) return ReverseMove();
    ForwardMove();
    if (IsDue(LastMainHitsTime, MainHitDellayTime())) CastMainRays();
    if (IsDue(LastAdditionalHitsTime, AdditionalHitDellayTime())) CastAdditionalRays();
}

void RaceAIControl::ForwardMove() {
    LookAhead();
    DriveAt(Math::Min(TargetSpeed(), SpeedLimit));
    // Comes before the steering, which aims at the path point shifted by the offset worked out
    // here.
    UpdateOffset();
    SteerTowards(TargetPoint.Position + HorizontalOffset);
    RecoverWhenStuck(Vertical());
}

float RaceAIControl::TargetSpeed() const {
    const float speed = SpeedForBend(AngleTo(TurnPredictionPoint.Position), SpeedLimit);
    if (!AheadRB) return speed;
    // With an aggressiveness of 0.5, a body ahead at 10 m/s and a bend speed of 30, the closing
    // speed is 20. With a hit distance of 20 m and the body 12 m away, room is (12 - 2) / 20 = 0.5
    // and the result 25; at 2 m it is the closing speed itself.
    const float closingSpeed = Math::Lerp(AheadRB->Velocity().Length(), speed, Aggressiveness());
    const float room = Math::InverseLerp(0.f, ObstacleHitDistance(), DistanceToAheadCollider - FollowingGap);
    return Math::Min(speed, Math::Lerp(closingSpeed, speed, room));
}

float RaceAIControl::DesiredOffset() const {
    const float right = TargetPoint.OvertakeZoneRight, left = -TargetPoint.OvertakeZoneLeft;
    // With both sides blocked, the side whose hit is farther off wins, but only once the car is
    // off the target point; otherwise, and on a tie, it goes left.
    if (MainHits[Left] && MainHits[Right])
        return OffsetToTargetPoint() != 0.f && MainHits[Left]->Distance < MainHits[Right]->Distance ? right : left;
    if (MainHits[Left]) return right;
    if (MainHits[Right]) return left;
    // Keeps to the side already taken, so the choice does not flip between steps; an offset of 0
    // counts as left.
    if (MainHits[Centre]) return CurrentHorizontalOffset > 0.f ? right : left;
    // Back to the middle, once nobody is alongside on that side.
    return AdditionalHits[CurrentHorizontalOffset > 0.f ? Left : Right] ? CurrentHorizontalOffset : 0.f;
}

void RaceAIControl::UpdateOffset() {
    // The nearer the obstacle, the quicker the shift: at 5 m of a 20 m hit distance the rate is 1
    // - 0.25 = 0.75.
    const float rate =
        AheadRB ? 1.f - Math::InverseLerp(0.f, ObstacleHitDistance(), DistanceToAheadCollider) : FreeRoadOffsetRate;
    const float moved =
        Math::MoveTowards(CurrentHorizontalOffset, DesiredOffset(), rate * Time::Step * ChangeHorizontalOffsetSpeed());
    CurrentHorizontalOffset = Math::Clamp(moved, -TargetPoint.OvertakeZoneLeft, TargetPoint.OvertakeZoneRight);
    HorizontalOffset = Cross(TargetPoint.Direction, GetTransform().Up()) * -CurrentHorizontalOffset;
}

void RaceAIControl::CastMainRays() {
    // Cleared before each round, or a body that no ray meets any more would go on holding the
    // speed down.
    AheadRB = nullptr;
    DistanceToAheadCollider = std::numeric_limits<float>::max();
    const float reach = ObstacleHitDistance();
    for (Side side : {Left, Right, Centre}) {
        const Vec3 point = MainHitPoints[side];
        // With a positive factor the side rays lean inwards: a point at x = 1 and a factor of 0.5
        // give a sideways part of -0.5.
        const Vec3 direction = GetTransform().TransformDirection({-point.x * OffsetForMainHitDirections(), 0.f, reach});
        const auto& hit = MainHits[side] =
            DetectVehicle(GetTransform().TransformPoint(point), direction, side == Centre ? reach / 2.f : reach);
        if (!hit || hit->Distance >= DistanceToAheadCollider) continue;
        DistanceToAheadCollider = hit->Distance;
        AheadRB = hit->Collider->AttachedBody();
    }
}

void RaceAIControl::CastAdditionalRays() {
    // These rays start at the tail, so the car's length is added to make them reach the full hit
    // distance beyond the nose.
    for (Side side : {Left, Right})
        AdditionalHits[side] = DetectVehicle(GetTransform().TransformPoint(AdditionalHitPoints[side]),
                                             GetTransform().Forward(), ObstacleHitDistance() + Car->Bounds.Size().z);
}

} // namespace Zelvan
