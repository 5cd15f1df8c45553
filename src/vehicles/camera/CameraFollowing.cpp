/*
 * Makes the driving camera follow the car. Each late frame picks the yaw and pitch targets, turns
 * the rig and its pivots towards them, puts the rig at the target point, blends the field of view
 * and then places the mount, pulled in by scenery or shifted by acceleration. Physics steps supply
 * the smoothed speed change behind that shift. The shake offset is worked out last, so the mount
 * shows it one frame later. Without a car or an active view nothing moves.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float WalkingPace = 1.f;       ///< m/s.
constexpr float FullEffectSpeed = 100.f; ///< m/s.
constexpr float RayStartOffset = 0.2f;   ///< Metres.

// A car that a reset or a repair lifts, carries back from a wall and sets down is moved, not driven: the view stays
// behind it as behind a standing car.
bool IsTravelling(const CarController& car) {
    // Vertical speed is left out, so a car dropping straight down does not count. The squared
    // limit of 0.1 means about 0.32 m/s.
    return car.RB && !car.IsLifted() && car.RB->Velocity().WithY(0.f).SquaredLength() > 0.1f;
}

} // namespace

void CameraController::OnPhysicsStep() {
    if (!Car || !ActivePreset()) return;
    // The blend is per physics step, not per second: with a `GForceLerp` of 0.01, a steady gain of
    // 0.2 m/s per step shows as 0.002 at first and nears 0.2 over hundreds of steps.
    CarSpeedDelta = Math::Lerp(CarSpeedDelta, Car->CurrentSpeed - PrevCarSpeed, ActivePreset()->GForceLerp);
    PrevCarSpeed = Car->CurrentSpeed;
}

void CameraController::OnLateFrame() {
    if (!Car || !ActivePreset()) return;
    const CameraPreset& preset = *ActivePreset();
    const float speedShare = Math::Clamp01(Car->CurrentSpeed / FullEffectSpeed);
    // With a multiplier of 2 the rig leads the car by 1 m at 50 m/s and by 2 m from 100 m/s up.
    const Vec3 lookAhead = Car->GetTransform().Forward() * Math::Max(preset.VelocityMultiplier, 0.f) * speedShare;

    UpdateRotationTargets(preset);
    const Quat rotation =
        Lerp(GetTransform().Rotation(), RigRotationGoal(preset), preset.SetRotationSpeed * Time::Delta());
    TurnPivots(preset);
    // The pose is set before `CheckObstacles`, whose ray starts at the rig's new position.
    GetTransform().SetPose(TargetPoint() + lookAhead, rotation);
    UpdateFieldOfView(preset, speedShare);
    // A running glide owns the mount, so neither call touches it then. After a hit the
    // acceleration shift is skipped, as it could push the camera back into the wall.
    if (!SoftMoveCameraRoutine && !CheckObstacles()) ApplyGForce();
    UpdateEffects(preset);
}

void CameraController::UpdateRotationTargets(const CameraPreset& preset) {
    if (!preset.EnableRotation) {
        TargetHorizontalRotation = TargetVerticalRotation = 0.f;
        return;
    }
    if (UserControl) ManualRotation = UserControl->ManualCameraRotation;
    if (ManualRotation) {
        const Vec2 delta = UserControl ? UserControl->ViewDelta : Vec2::Zero;
        // A fresh turn starts from straight behind, not from the automatic yaw, so this test has
        // to come before the timer is refilled below.
        if (!CameraWasRotatedManually()) TargetHorizontalRotation = TargetVerticalRotation = 0.f;
        TargetHorizontalRotation += delta.x;
        TargetVerticalRotation =
            Math::Clamp(TargetVerticalRotation - delta.y, preset.MinVerticalAngle, preset.MaxVerticalAngle);
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (CameraWasRotatedManually()) {
        // The hold runs down only above walking pace, so a view turned around a parked car stays
        // until the car is driven.
        if (Car->CurrentSpeed > WalkingPace) TimerAfterMouseMove -= Time::Delta();
    } else {
        TargetHorizontalRotation = AutomaticYaw(preset);
        TargetVerticalRotation = 0.f;
    }
}

float CameraController::AutomaticYaw(const CameraPreset& preset) const {
    if (!IsTravelling(*Car) || !Car->VehicleIsGrounded) return 0.f;
    if (Car->CurrentGear() < 0) {
        // The sign chooses the side over which the head turns: with a limit of 170, `TurnPivots`
        // clamps 180 to 170 and -180 to -170, and the head's sideways shift takes the same sign.
        const bool seatedOnTheRight =
            preset.IsFirstPerson && Car->FirstPersonCameraPos && Car->FirstPersonCameraPos->LocalPosition().x > 0.f;
        return seatedOnTheRight ? -180.f : 180.f;
    }
    // Slowly, the view keeps its angle; but a car that rolls back without being put in reverse, as it does for seconds
    // after bouncing off a wall, is not driven backwards, and the view goes back behind it.
    if (Car->CurrentSpeed <= WalkingPace) return std::abs(Car->VelocityAngle) > 90.f ? 0.f : TargetHorizontalRotation;
    // A part of the drift angle, and all of it once the car slides backwards.
    const float drift = Car->VelocityAngle;
    // With a multiplier of 0.5, a drift of 90 degrees gives 45, one of 135 gives 101.25, halfway
    // between 67.5 and 135, and one of 180 gives 180.
    return Math::Lerp(drift * preset.AdditionalRotationMultiplier, drift,
                      Math::InverseLerp(90.f, 180.f, std::abs(drift)));
}

Quat CameraController::RigRotationGoal(const CameraPreset& preset) const {
    const Transform& car = Car->GetTransform();
    if (!preset.EnableRotation) return Quat::Identity;
    if (preset.IsFirstPerson) return Car->FirstPersonCameraPos ? Car->FirstPersonCameraPos->Rotation() : car.Rotation();
    if (preset.OnlyYRotation) return Quat::LookRotation(car.Forward().WithY(0.f));
    // In flight the view follows the path, not the body, so a tumbling car does not spin the
    // camera. `IsTravelling` also ensures that `RB` is not null for the next line.
    if (!Car->VehicleIsGrounded && Car->CurrentSpeed > WalkingPace && IsTravelling(*Car))
        return Quat::LookRotation(Car->RB->Velocity());
    return Quat::LookRotation(car.Forward(), GroundUp());
}

// Gentle slopes leave the horizon level; on a wall ride the view leans with the ground.
Vec3 CameraController::GroundUp() const {
    Vec3 sum;
    int grounded = 0;
    for (const Ref<Wheel>& wheel : Car->Wheels) {
        if (!wheel || !wheel->IsGrounded()) continue;
        sum += wheel->GetHit().Normal;
        ++grounded;
    }
    const Vec3 normal = grounded > 0 ? sum / float(grounded) : Vec3::Up;
    // At a tilt of 60 degrees the blend is one half, so the view leans part of the way. With no
    // wheel on the ground the normal is plain up.
    return Lerp(Vec3::Up, normal, Math::InverseLerp(30.f, 90.f, Angle(normal, Vec3::Up)));
}

void CameraController::TurnPivots(const CameraPreset& preset) {
    // Slow motion does not slow the player's looking around.
    const float share = preset.SetRotationSpeed * Time::UnscaledDelta();
    if (preset.IsFirstPerson) {
        const float limit = preset.LookingBackLimitAngle;
        // The angle is blended as a plain number, so a head going from 170 to -170 passes the
        // front instead of crossing the back.
        if (std::abs(TargetHorizontalRotation) != limit)
            LimitedHorizontalRotation =
                Math::Lerp(LimitedHorizontalRotation, Math::Clamp(TargetHorizontalRotation, -limit, limit), share);
        // The shift grows with the turn: 0.15 m at the limit of 170 degrees, 0.075 m at 85. A zero
        // limit would divide by zero.
        const float headShift = limit == 0.f ? 0.f : preset.LookingBackXOffset * LimitedHorizontalRotation / limit;
        HorizontalRotation->SetLocalPose({headShift, 0.f, 0.f}, Quat::AngleAxis(LimitedHorizontalRotation, Vec3::Up));
    } else {
        HorizontalRotation->SetLocalRotation(
            Lerp(HorizontalRotation->LocalRotation(), Quat::AngleAxis(TargetHorizontalRotation, Vec3::Up), share));
    }
    VerticalRotation->SetLocalRotation(
        Lerp(VerticalRotation->LocalRotation(), Quat::AngleAxis(TargetVerticalRotation, Vec3::Right), share));
}

void CameraController::UpdateFieldOfView(const CameraPreset& preset, float speedShare) {
    if (!MainCamera) return;
    const float boost = Car->InBoost ? Car->CurrentAcceleration : 0.f;
    // With full acceleration in a boost at 50 m/s, the defaults give 75 + 0.5 * 30 = 90 degrees.
    const float goal = Math::Lerp(preset.StandardFOV, preset.BoostFOV, boost) + speedShare * preset.SpeedFOVOffset;
    MainCamera->FieldOfView = Math::Lerp(MainCamera->FieldOfView, goal, preset.ChangeFovSpeed * Time::Delta());
}

bool CameraController::CheckObstacles() {
    // Starting from the stored position drops the last frame's pull-in and acceleration shift,
    // which would otherwise add up. It is needed even when the view checks no obstacles.
    CameraParentTransform->SetLocalPosition(LocalCameraPos + CurrentShakeCameraPos);
    if (!ActivePreset()->CheckObstacles || RayDistance <= RayStartOffset) return false;

    const Vec3 origin = GetTransform().Position();
    const Vec3 direction = (CameraParentTransform->Position() - origin).Normalized();
    if (direction == Vec3::Zero) return false;
    // Only scenery pushes the camera: not the car, other vehicles or loose things.
    for (const RaycastHit& hit : Physics::RaycastAll(Ray(origin + direction * RayStartOffset, direction),
                                                     RayDistance - RayStartOffset, ObstacleMask)) {
        if (!hit.Collider || hit.Collider->IsTrigger() || hit.Collider->AttachedBody()) continue;
        CameraParentTransform->SetPosition(MoveTowards(hit.Point, origin, DistanceToObstacle));
        return true;
    }
    return false;
}

void CameraController::ApplyGForce() {
    const CameraPreset& preset = *ActivePreset();
    if (!preset.EnableGForceOffset) return;
    // A smoothed gain of 0.05 m/s per step moves the camera 1 m back at a multiplier of 20; a loss
    // of 0.05 moves it 0.5 m forward at 10.
    const float fallBack =
        CarSpeedDelta * (CarSpeedDelta > 0.f ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier);
    CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() + Vec3::Back * fallBack);
}

void CameraController::UpdateEffects(const CameraPreset& preset) {
    if (!preset.EnableShake) {
        CurrentShakeCameraPos = Vec3::Zero;
        return;
    }
    float strength = Math::InverseLerp(preset.MinSpeedForStartShake, preset.MaxSpeedForMaxShake, Car->CurrentSpeed);
    // Below the starting speed the offset returns to rest. Full strength is set because the
    // computed one would not move it there.
    if (Car->CurrentSpeed < preset.MinSpeedForStartShake) {
        TargetShakeCameraPos = Vec3::Zero;
        strength = 1.f;
    } else if (Nearly(CurrentShakeCameraPos, TargetShakeCameraPos)) {
        // A new random point is drawn once the last is reached. At 37.5 m/s the strength is 0.5,
        // which halves both the default radius, to 0.04, and the pace.
        const Vec2 radius = preset.ShakeCameraRadius * strength;
        TargetShakeCameraPos = {Random::Range(-radius.x, radius.x), Random::Range(-radius.y, radius.y), 0.f};
    }
    CurrentShakeCameraPos =
        MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, strength * preset.ShakeSpeed * Time::Delta());
}

} // namespace Zelvan
