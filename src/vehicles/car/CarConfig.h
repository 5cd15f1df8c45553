#pragma once

#include <vector>

#include "engine/math/Curve.h"

namespace Zelvan {

struct EngineConfig {
    float MaxMotorTorque = 150.f;  ///< N·m.
    Curve MotorTorqueFromRpmCurve; ///< Share of the torque over thousands of rpm.
    float MaxRPM = 7000.f;
    float MinRPM = 700.f;                  ///< Idle.
    float RPMEngineToRPMWheelsFast = 15.f; ///< How fast the revolutions rise under throttle, per second.
    float RPMEngineToRPMWheelsSlow = 4.f;  ///< How fast they follow otherwise.
    float SpeedLimit = 0.f;                ///< m/s; 0 is none.
    float CutOffRPM = 6800.f;              ///< Where the rev limiter cuts in.
    float TargetCutOffRPM = 6400.f;        ///< Where it lets go.
    float CutOffTime = 0.1f;               ///< Seconds.
    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3.f;     ///< Per second.
    float TurboDecreaseSpeed = 10.f;    ///< Per second.
    float TurboAdditionalTorque = 0.2f; ///< Share added at full pressure.
    bool EnableBoost = false;
    float BoostAmount = 2.f;          ///< Seconds.
    float BoostAdditionalPower = 1.f; ///< Share added while boosting.
    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500.f;
    float RPMToPrevGearDiff = 500.f; ///< A lower gear is taken when it would stay this far below `RPMToNextGear`.
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;   ///< Seconds.
    float ChangeDownGearTime = 0.2f; ///< Seconds.
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio; ///< From first gear up.
    float MainRatio = 0.f;         ///< The final drive.
    bool HasRGear = true;
    float ReversGearRatio = 0.f;
};

struct SteerConfig {
    float MaxSteerAngle = 25.f; ///< The lock, degrees.
    bool EnableSteerLimit = true;
    Curve SteerLimitCurve; ///< Share of the lock over the speed in m/s.
    /// Degrees per second over the gap between drift angle and steer angle, towards the direction of travel.
    Curve SteerChangeSpeedToVelocity;
    Curve SteerChangeSpeedFromVelocity;     ///< The same away from it.
    float MaxVelocityAngleForHelp = 120.f;  ///< Degrees.
    float MinSpeedForHelp = 1.5f;           ///< m/s.
    float HelpDriftIntensity = 0.8f;        ///< Share of the drift angle that is steered into the slide.
    Curve HandBrakeAngularHelpCurve;        ///< Yaw acceleration over the yaw rate, in radians.
    Curve DriftResistanceCurve;             ///< The same during a drift.
    float MaxSpeedForMaxAngularHelp = 20.f; ///< m/s.
    float DriftLimitAngle = 0.f;            ///< The drift angle at which the yaw is fully damped; 0 is none.
    float ABS = 0.f;                        ///< Anti-lock strength; 0 is off.
    float TCS = 0.f;                        ///< Traction-control strength; 0 is off.
};

} // namespace Zelvan
