#pragma once

#include "vehicles/car/CarController.h"

namespace Zelvan {

struct BikeConfig {
    Curve SpeedRollAngle;                        ///< The full lean in degrees over the speed in m/s.
    Curve RollAngualrLimit;                      ///< The roll rate in rad/s over the lean error in degrees.
    float WheelOffsetInMaxRoll = 0.1f;           ///< How far the contact points move under a bike on its side, metres.
    float MaxHeightDiffWheelsForChangeCom = 1.f; ///< The wheelie, in metres, at which leaning stops having an effect.
    float MaxPitchAngularInAir = 2.f;            ///< rad/s².
    float MaxYawAngularInAir = 2.f;              ///< rad/s².
    float MaxReverseSpeedForCrash = 5.f;         ///< m/s.
    float MaxSqrGForceForCrash = 100.f;          ///< The squared change of velocity within one step.
    float TargetReverseSpeed = 3.f;              ///< m/s.
};

/// A car with two wheels, front first, that keeps itself upright and leans into bends until it crashes.
class BikeController : public CarController {
    DECLARE_TYPE(BikeController, CarController)

public:
    BikeConfig Bike;
    Ref<Transform> Handlebar;
    Ref<Transform> FrontFork;
    Ref<Transform> RearForkParent; ///< Made by `Initialize` when unset.
    Ref<Transform> RearFork;
    Ref<Transform> FrontComPosition;
    Ref<Transform> RearComPosition;

    Event<> OnCrashAction;
    bool InCrash = false;

    Wheel& FrontWheel() const;
    Wheel& RearWheel() const;

    void Initialize() override;
    void ResetVehicle() override;
    void OnRestored() override { EndCrash(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void MakeRearForkPivot();
    bool IsCrashing(Vec3 velocity, Vec3 previousVelocity) const;
    void Crash();
    void EndCrash();
    float Roll() const;
    void FollowRider();
    Vec3 RidersCenterOfMass() const;
    void WalkBackwards(Vec3 localVelocity);
    void Balance(float roll);
    void KeepWheelsBelow(float roll);

    Quat _handlebarAwakeRotation;
    Vec3 _frontForkAwakePosition;
    Quat _rearForkAwakeLockRotation;
    Vec3 _prevVelocity; ///< In the bike's own frame.
    float _additionalPitchAngular = 0.f;
    float _additionalYawAngular = 0.f;
    bool _initialized = false;
};

} // namespace Zelvan
