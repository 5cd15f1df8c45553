#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

class Transform;

namespace Zelvan {

/// One of the views that the player cycles through.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    bool CheckObstacles = false;
    float LookingBackLimitAngle = 170.f; ///< The largest head turn, degrees.
    float LookingBackXOffset = 0.15f;    ///< The head's shift at that turn, metres.

    /// Markers of the mount's pose for small and for large vehicles. `Init` reads and destroys them.
    Ref<Transform> MinCameraLocalPosition, MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5.f, MaxTargetVehicleSize = 40.f;
    float VelocityMultiplier = 0.f; ///< Metres of look-ahead at 100 m/s.

    bool EnableGForceOffset = false;
    float AccelerationGForceMultiplier = 20.f, BrakeGForceMultiplier = 10.f;
    float GForceLerp = 0.01f; ///< Per physics step.

    bool EnableRotation = false; ///< Without it the view keeps north up.
    bool OnlyYRotation = false;  ///< Keeps the horizon level.
    float MinVerticalAngle = -15.f, MaxVerticalAngle = 40.f;
    float SetRotationSpeed = 5.f;
    float AdditionalRotationMultiplier = 0.5f; ///< The share of the drift angle that the view follows.

    float StandardFOV = 60.f, BoostFOV = 75.f;
    float SpeedFOVOffset = 30.f; ///< Extra degrees at 100 m/s.
    float ChangeFovSpeed = 5.f;
    float SplitScreenFOVMultiplayer = 0.66f;

    bool EnableShake = true;
    Vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1.f;
    float MinSpeedForStartShake = 15.f, MaxSpeedForMaxShake = 60.f; ///< m/s.

    Vec3 GetMinLocalPosition, GetMaxLocalPosition;
    Quat GetMinLocalRotation, GetMaxLocalRotation;

    void Init();
    Vec3 GetLocalPosition(float size) const;
    Quat GetLocalRotation(float size) const;
};

} // namespace Zelvan
