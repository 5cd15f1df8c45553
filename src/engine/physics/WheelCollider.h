#pragma once

#include <optional>

#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

class RigidBody;

/// Grip over slip: it rises from 0 to the extremum, falls to the asymptote, and stays there.
/// The tyre's force is its load times `Evaluate(slip)`.
struct WheelFrictionCurve {
    float ExtremumSlip = 0.4f;
    float ExtremumValue = 1.f;
    float AsymptoteSlip = 0.8f;
    float AsymptoteValue = 0.5f;
    float Stiffness = 1.f; ///< Scales the whole curve.

    float Evaluate(float slip) const;
};

/// How hard a spring-damper pushes a wheel away from the body. The spring is slack at full extension.
struct Suspension {
    float Distance = 0.2f;  ///< Travel in metres, from fully compressed to fully extended.
    float Spring = 35000.f; ///< N/m.
    float Damper = 4500.f;  ///< N·s/m.
};

/// A wheel's contact with the ground in the last physics step.
struct WheelHit {
    Ref<::Collider> Collider;
    Vec3 Point, Normal;
    Vec3 ForwardDir, SidewaysDir; ///< Along the ground.
    float Force = 0.f;            ///< The load, in newtons.
    float ForwardSlip = 0.f;      ///< Up to 1 in wheelspin, -1 when locked.
    float SidewaysSlip = 0.f;     ///< The sine of the slip angle; positive when sliding to the right.
    /// Once the travel is used up, the bump stop meets the rest of a landing: this is what it took beyond the
    /// spring and damper, along `Normal`. The body itself struck the ground that hard.
    float BumpStopImpulse = 0.f; ///< N·s.
    float BumpStopSpeed = 0.f;   ///< The closing speed at which the body met it, m/s.
};

/// A sprung, driven and braked wheel of the nearest body above it. It feels for the ground along its object's down
/// axis and rolls along its forward axis. It is no `Collider`: nothing hits it. The fields may change at any time.
class WheelCollider : public Component {
    DECLARE_TYPE(WheelCollider, Component)

public:
    Vec3 Center;          ///< The hub at full compression, in local space.
    float Radius = 0.35f; ///< Metres.
    float Mass = 20.f;    ///< Kilograms; it only gives the wheel its inertia.
    ::Suspension Suspension;
    float ForceAppPointDistance = 0.f; ///< How far above the ground the forces act; more means less roll and dive.
    float DampingRate = 0.25f;         ///< Bearing drag, in N·m per radian per second.
    WheelFrictionCurve ForwardFriction;
    WheelFrictionCurve SidewaysFriction{0.2f, 1.f, 0.5f, 0.75f};

    /// N·m; positive drives forwards. Any that is not zero keeps the body awake.
    float MotorTorque() const { return _motorTorque; }
    void SetMotorTorque(float torque);
    float BrakeTorque() const { return _brakeTorque; }
    void SetBrakeTorque(float torque);
    /// Degrees; positive turns right.
    float SteerAngle() const { return _steerAngle; }
    void SetSteerAngle(float degrees);
    /// Revolutions per minute, positive forwards.
    float Rpm() const;
    void SetRpm(float rpm);

    bool IsGrounded() const { return _hit.has_value(); }
    const std::optional<WheelHit>& GroundHit() const { return _hit; }
    /// The hub, steered and spun.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    Vec3 HubPosition() const;
    RigidBody* AttachedBody() const;
    /// An upper bound on the solver's passes over the body's wheels, below and above a speed in m/s.
    void ConfigureSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class WheelSolver;
    friend class BodyActor;
    bool Accepts(float value, const char* what) const;
    void Attach();
    void Detach();

    float _motorTorque = 0.f, _brakeTorque = 0.f, _steerAngle = 0.f;
    float _substepSpeed = 5.f;
    int _substepsBelow = 12, _substepsAbove = 12;

    Ref<RigidBody> _body;
    std::optional<WheelHit> _hit;
    float _compression = 0.f; ///< Metres from full extension.
    float _spin = 0.f;        ///< Radians per second.
    float _spinAngle = 0.f;   ///< Degrees.
    Vec3 _impulse;            ///< The last step's, sideways, up and forwards, as the next one's first guess.
};
