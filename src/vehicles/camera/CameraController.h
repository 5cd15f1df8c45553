#pragma once

#include "vehicles/camera/CameraPreset.h"
#include "vehicles/player/InitializePlayer.h"

class Camera;

namespace Zelvan {

class CarControllerInput;

/// The driving camera. Its rig is a chain: this object on the car, a yaw pivot, a pitch pivot, the mount, the camera.
class CameraController : public InitializePlayer {
    DECLARE_TYPE(CameraController, InitializePlayer)

public:
    using CameraPreset = Zelvan::CameraPreset;

    Ref<CarControllerInput> UserControl;
    std::vector<CameraPreset> CameraPresets;
    Ref<Transform> HorizontalRotation;
    Ref<Transform> VerticalRotation;
    Ref<Transform> CameraParentTransform;
    Ref<Camera> MainCamera; ///< Left empty, it is found or made when a car is bound.
    float ChangeCameraSpeed = 5.f;
    float DellayAfterMouseMove = 5.f; ///< Seconds of driving for which a hand-turned view holds.
    LayerMask ObstacleMask = 0;
    float DistanceToObstacle = 0.1f;                                             ///< Metres.
    Vec2 CameraRectSize{1.f, 0.5f}, CameraRectPosP1{0.f, 0.5f}, CameraRectPosP2; ///< For a split screen.

    int ActivePresetIndex = -1;
    float TargetHorizontalRotation = 0.f; ///< Degrees.
    float TargetVerticalRotation = 0.f;

    /// Null when there are no presets.
    const CameraPreset* ActivePreset() const;
    bool CameraWasRotatedManually() const { return TimerAfterMouseMove > 0.f; }
    /// The point that the rig follows.
    Vec3 TargetPoint();

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
    void SetNextCamera();
    /// Glides the mount to the active view's pose.
    void SoftMoveCamera(bool needCheckObstacles = true);
    void OnResetCar();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    // CameraController.cpp: binding and views.
    std::string PreferenceKey() const;
    void MountMainCamera();
    void UpdateActiveCamera(bool fastCameraRotation);
    bool IsUsable(const CameraPreset& preset) const;
    void StraightenPivots();
    float VehicleSize() const;
    void OnTrailerChanged() { SoftMoveCamera(); }
    Routine Glide(bool needCheckObstacles);

    // CameraFollowing.cpp: each frame.
    void UpdateRotationTargets(const CameraPreset& preset);
    float AutomaticYaw(const CameraPreset& preset) const;
    Quat RigRotationGoal(const CameraPreset& preset) const;
    Vec3 GroundUp() const;
    void TurnPivots(const CameraPreset& preset);
    void UpdateFieldOfView(const CameraPreset& preset, float speedShare);
    bool CheckObstacles();
    void ApplyGForce();
    void UpdateEffects(const CameraPreset& preset);

    int64_t CurrentFrame = 0;
    Vec3 _TargetPoint;
    float TimerAfterMouseMove = 0.f;
    float LimitedHorizontalRotation = 0.f;
    RoutineHandle SoftMoveCameraRoutine;
    bool _gliding = false; ///< Stays set when deactivation cuts a glide off.
    float CarSpeedDelta = 0.f, PrevCarSpeed = 0.f;
    int PlayerIndex = 0;
    float PreInitializedFOV = 0.f;
    Vec3 LocalCameraPos;
    Vec3 CurrentShakeCameraPos, TargetShakeCameraPos;
    float RayDistance = 0.f;
    bool ManualRotation = false;
};

} // namespace Zelvan
