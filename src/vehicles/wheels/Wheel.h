#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/damage/MoveableDO.h"
#include "vehicles/ground/GroundDetection.h"

namespace Zelvan {

class VehicleController;

/// Sits beside a wheel collider: turns its contact into slip, grip and temperature, ramps the brake, and poses the
/// wheel's model. Damage bends the model, and death lets it fall off.
class Wheel : public MoveableDO {
    DECLARE_TYPE(Wheel, MoveableDO)

public:
    static constexpr float TemperatureChangeSpeed = 0.1f; ///< Per second.

    float SteerPercent = 0.f; ///< Its share of the car's steer angle.
    bool DriveWheel = false;
    float MaxBrakeTorque = 0.f; ///< N·m.
    bool HandBrakeWheel = false;
    Ref<Transform> WheelView;
    Ref<Transform> WheelHub;             ///< Optional: follows the wheel without spinning.
    float MaxVisualDamageAngle = 5.f;    ///< Degrees.
    float AntiRollBar = 0.f;             ///< Times 3 and times the body's mass, it gives newtons at full difference.
    Ref<Wheel> AntiRollWheel;            ///< The other wheel of the axle.
    float MaxSuspensionWheelAngle = 0.f; ///< Camber over the whole travel, degrees.
    bool DependentSuspension = false;    ///< A rigid axle.

    float CurrentForwardSlip = 0.f;
    float CurrentSidewaysSlip = 0.f;
    /// The normalised slips are 1 where the tyre grips best.
    float SlipNormalized = 0.f;
    float ForwardSlipNormalized = 0.f;
    float SidewaysSlipNormalized = 0.f;
    float SuspensionPos = 0.f; ///< From 0 (extended) to 1 (compressed).
    float PrevSuspensionPos = 0.f;
    float SuspensionPosDiff = 0.f;
    float WheelTemperature = 0.f; ///< 0 to 1.
    Vec3 HitPoint;
    bool StopEmitFX = false;
    Vec3 LocalPositionOnAwake;
    Ref<::WheelCollider> WheelCollider;
    Ref<VehicleController> Vehicle;
    float GroundStiffness = 0.f;
    float BrakeSpeed = 2.f;         ///< How fast the brake takes hold, per second.
    float CurrentBrakeTorque = 0.f; ///< The target of that ramp.

    float RPM() const;
    float Radius() const;
    bool IsSteeringWheel() const { return SteerPercent != 0.f; }
    bool IsGrounded() const;
    bool HasForwardSlip() const;
    bool HasSideSlip() const;
    float CurrentMaxSlip() const { return Math::Max(CurrentForwardSlip, CurrentSidewaysSlip); }
    const WheelHit& GetHit() const { return _hit; }
    static GroundConfigPtr DefaultGroundConfig() { return GroundDetection::GetDefaultGroundConfig(); }
    /// Null only before the wheel is created.
    const GroundConfigPtr& CurrentGroundConfig() const { return _currentGroundConfig; }
    void SetCurrentGroundConfig(GroundConfigPtr config);

    /// Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float torque, bool force = false);
    void SetSteerAngle(float degrees);
    void SetHandBrake(bool pulled) { CurrentBrakeTorque = pulled && HandBrakeWheel ? MaxBrakeTorque : 0.f; }
    void SetBrakeTorque(float fraction) { CurrentBrakeTorque = MaxBrakeTorque * fraction; }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void SetDamage(float damage) override;
    void DoDeath() override;
    void RestoreObject() override;

protected:
    void ReadPose();
    /// Advances the model's spin by one frame, and gives it.
    Quat Spin();

    Vec3 _initialViewPosition;

private:
    struct ViewChild {
        Ref<Transform> Model;
        Quat InitialRotation;
    };

    void ConfigureSubSteps();
    float Compression() const;
    void ReadContact();
    void FeelLanding();
    void LoseContact();
    void AdaptGrip();
    void RampBrake();
    void ResistRoll();
    float Camber() const;
    void OnResetAction();

    std::vector<ViewChild> _viewChilds;
    Ref<Transform> _initialParent;
    Vec3 _localPosition; ///< The hub, in this object's space.
    WheelHit _hit;
    Collision _landing; ///< Kept, so that a landing does not allocate.
    float _currentRotateAngle = 0.f;
    GroundConfigPtr _currentGroundConfig;
};

} // namespace Zelvan
