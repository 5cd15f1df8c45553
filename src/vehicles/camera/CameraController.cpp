/*
 * Holds a camera rig to a vehicle, switches between view presets and remembers the choice for each
 * player. `Initialize` ties the rig to the vehicle's events and `Uninitialize` undoes that. A
 * preset is either applied at once by `UpdateActiveCamera` or glided to by `SoftMoveCamera`; both
 * keep `LocalCameraPos` and `RayDistance` in step with the camera's parent. The followed point is
 * worked out once per frame, so `CurrentFrame` must be set to -1 when the car is moved within a
 * frame.
 */
#include "vehicles/camera/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/camera/MainCamera.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/CarControllerInput.h"

namespace Zelvan {

DEFINE_TYPE(CameraController) {
    FIELDS(UserControl, CameraPresets, HorizontalRotation, VerticalRotation, CameraParentTransform, MainCamera,
           ChangeCameraSpeed, DellayAfterMouseMove, ObstacleMask, DistanceToObstacle, CameraRectSize, CameraRectPosP1,
           CameraRectPosP2);
}

const CameraPreset* CameraController::ActivePreset() const {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends of
    // the range.
    return size_t(ActivePresetIndex) < CameraPresets.size() ? &CameraPresets[size_t(ActivePresetIndex)] : nullptr;
}

std::string CameraController::PreferenceKey() const { return "CameraIndex" + std::to_string(PlayerIndex); }

void CameraController::OnCreate() {
    for (CameraPreset& preset : CameraPresets) preset.Init();
    ActivePresetIndex = 0;
    UpdateActiveCamera(true);
}

void CameraController::OnEnable() {
    // Takes up a glide again that was asked for or cut short while the object was inactive.
    if (_gliding && Car) SoftMoveCamera();
}

void CameraController::OnStart() {
    InitializePlayer::OnStart();
    if (UserControl) UserControl->OnChangeViewAction.Subscribe(this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(VehicleController* vehicle) {
    Code::Helpers::LoggerHelper::Log("Initialize CameraController gameobject " + Object().Name);
    if (!InitializePlayer::Initialize(vehicle)) return false;
    // Drops the cached point, which may belong to an earlier vehicle, before `TargetPoint` is read
    // below.
    CurrentFrame = -1;
    Car->OnConnectTrailer.Subscribe(this, &CameraController::OnTrailerChanged);
    Car->AfterResetVehicleAction.Subscribe(this, &CameraController::OnResetCar);
    StraightenPivots();
    GetTransform().SetPose(TargetPoint(), Car->GetTransform().Rotation());

    if (!MainCamera) MountMainCamera();
    // Kept so that `Uninitialize` can give the camera its own field of view back.
    PreInitializedFOV = MainCamera->FieldOfView;
    ActivePresetIndex = Preferences::GetInt(PreferenceKey());
    // The stored index may not fit the present list of presets.
    if (!ActivePreset()) ActivePresetIndex = 0;
    UpdateActiveCamera(true);
    return IsInitialized;
}

void CameraController::MountMainCamera() {
    MainCamera = &FindOrCreateMainCamera();
    MainCamera->GetTransform().SetParent(CameraParentTransform);
    MainCamera->GetTransform().SetLocalPose(Vec3::Zero, Quat::Identity);
    MainCamera->Object().SetActive(true);
}

void CameraController::Uninitialize() {
    if (Car) {
        Car->OnConnectTrailer.Unsubscribe(this);
        Car->AfterResetVehicleAction.Unsubscribe(this);
    }
    if (MainCamera && IsInitialized) MainCamera->FieldOfView = PreInitializedFOV;
    _gliding = false;
    InitializePlayer::Uninitialize();
}

bool CameraController::IsUsable(const CameraPreset& preset) const {
    // A first-person view needs a mount on the car; while there is no car, every preset passes.
    return !preset.IsFirstPerson || !Car || Car->FirstPersonCameraPos;
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    const CameraPreset* preset = ActivePreset();
    if (!preset) return;
    // An unusable preset is passed over by gliding to the next one, which also saves the new
    // choice.
    if (!IsUsable(*preset)) return SetNextCamera();
    if (!fastCameraRotation) return;
    if (preset->EnableRotation) StraightenPivots();
    LocalCameraPos = preset->GetLocalPosition(VehicleSize());
    CameraParentTransform->SetLocalPose(LocalCameraPos, preset->GetLocalRotation(VehicleSize()));
    RayDistance = LocalCameraPos.Length();
}

void CameraController::SetNextCamera() {
    if (CameraPresets.empty()) return;
    // At most one full round: from index 2 of 3 the next is (2 + 1) % 3 = 0. If no preset is
    // usable, the index ends where it began.
    for (size_t tried = 0; tried < CameraPresets.size(); ++tried) {
        ActivePresetIndex = (ActivePresetIndex + 1) % int(CameraPresets.size());
        if (IsUsable(*ActivePreset())) break;
    }
    LimitedHorizontalRotation = 0.f;
    HorizontalRotation->SetLocalPosition(Vec3::Zero);
    Preferences::SetInt(PreferenceKey(), ActivePresetIndex);
    SoftMoveCamera();
}

void CameraController::StraightenPivots() {
    TargetHorizontalRotation = TargetVerticalRotation = 0.f;
    HorizontalRotation->SetLocalRotation(Quat::Identity);
    VerticalRotation->SetLocalRotation(Quat::Identity);
}

float CameraController::VehicleSize() const {
    if (!Car) return 0.f;
    const auto* trailer = Car->ConnectedTrailer.As<VehicleController>();
    // A trailer pushes the view back: a car of 4.5 and a trailer of 6 make 10.5.
    return Car->Size + (trailer ? trailer->Size : 0.f);
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    // Two glides at once would both write the camera's pose.
    SoftMoveCameraRoutine.Stop();
    // Set even when the object is inactive and no routine can start, so that `OnEnable` knows to
    // begin the glide.
    _gliding = ActivePreset() != nullptr;
    if (_gliding && Object().ActiveInHierarchy()) SoftMoveCameraRoutine = StartRoutine(Glide(needCheckObstacles));
}

Routine CameraController::Glide(bool needCheckObstacles) {
    // The goal is fixed when the glide starts, so a change in vehicle size needs a new one.
    const Vec3 goal = ActivePreset()->GetLocalPosition(VehicleSize());
    const Quat goalRotation = ActivePreset()->GetLocalRotation(VehicleSize());
    Vec3 position = CameraParentTransform->LocalPosition();
    Quat rotation = CameraParentTransform->LocalRotation();
    while (!Nearly(position, goal) || !Nearly(rotation, goalRotation)) {
        // A share of the remaining way, so the camera slows as it arrives: a frame of 0.016 s at a
        // speed of 5 covers 8 percent.
        const float share = Time::Delta() * ChangeCameraSpeed;
        // Far from the car a float cannot take the last, tiny steps.
        position = MoveTowards(Lerp(position, goal, share), goal, 1e-5f);
        rotation = Lerp(rotation, goalRotation, share);
        CameraParentTransform->SetLocalPose(position, rotation);
        LocalCameraPos = position;
        RayDistance = position.Length() + DistanceToObstacle;
        if (!needCheckObstacles || !CheckObstacles()) ApplyGForce();
        co_await EndOfFrame{};
    }
    // Needed here as well, because the loop does not run at all when the camera is already at its
    // goal.
    RayDistance = goal.Length() + DistanceToObstacle;
    _gliding = false;
}

Vec3 CameraController::TargetPoint() {
    if (!Car || !Car->RB) return GetTransform().Position();
    // The first call in frame 100 finds an older number, stores 100 and works the point out; later
    // calls in that frame find 100 and return the stored point.
    if (std::exchange(CurrentFrame, Time::FrameCount()) == Time::FrameCount()) return _TargetPoint;
    const bool fromInside = ActivePreset() && ActivePreset()->IsFirstPerson && Car->FirstPersonCameraPos;
    return _TargetPoint = fromInside ? Car->FirstPersonCameraPos->Position()
                                     : Car->GetTransform().TransformPoint(Car->Bounds.Center);
}

void CameraController::OnResetCar() {
    // Moves the rig along with the car at once, so it does not trail behind across the jump.
    GetTransform().SetPosition(TargetPoint());
    // The car may be moved again in this frame.
    CurrentFrame = -1;
    // A view the player has turned by hand is left as it is.
    if (ActivePreset() && ActivePreset()->EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

} // namespace Zelvan
