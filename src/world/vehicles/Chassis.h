#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "vehicles/car/CarConfig.h"

class Mesh;

namespace Zelvan {
class CarController;
class VehicleController;
class VehicleDamageController;
class Wheel;
} // namespace Zelvan

struct WheelStyle {
    float Radius = 0.32f, Width = 0.22f; ///< Metres.
    float RimShare = 0.66f;              ///< Of the radius.
    int Spokes = 5;
    Color Rim = Color::Hex(0xD5D9DE);
};

struct AxleSetup {
    float Z = 0.f;
    float Track = 1.5f;  ///< Between the middles of the tyres, metres.
    float Load = 600.f;  ///< What the axle carries at rest, kg. Springs, dampers and brakes follow from it.
    float Travel = 0.2f; ///< Metres.
    float Grip = 1.15f;  ///< The tyre's best friction on asphalt.
    float AntiRoll = 0.35f;
    float RollCenter = 0.1f; ///< The height at which the tyres push the body; lower rolls more.
    bool Steers = false, Driven = false, HandBrake = false;
};

/// The mechanical parts that every vehicle is put together from. Points are in the root's space.
namespace Chassis {

inline constexpr int AiDetectionLayer = 12, TrailerConnectorLayer = 13;

Transform& AddMarker(SceneObject& parent, std::string name, Vec3 position);
/// The body, kinematic until the vehicle is activated, and the damage controller. It comes before everything else.
void AddBody(Zelvan::VehicleController& vehicle, float mass, Vec3 centerOfMass, float drag);
/// A convex piece of the body's collision shape, which dents with it.
void AddHull(SceneObject& root, std::string name, std::vector<Vec3> points);
/// A tyre with its rim, about the x axis.
std::shared_ptr<Mesh> WheelMesh(const WheelStyle& style);
/// Sets up a wheel that was added to a child of the vehicle: its collider, model and tuning for `load` kg.
void FitWheel(Zelvan::VehicleController& vehicle, Zelvan::Wheel& wheel, Vec3 hub, float load, const AxleSetup& axle,
              const WheelStyle& style);
/// A left and a right wheel.
void AddAxle(Zelvan::VehicleController& vehicle, const AxleSetup& axle, const WheelStyle& style);
/// The engine block, whose health is the car's power.
void AddEngine(Zelvan::CarController& car, Vec3 center, Vec3 size);
/// An engine that pulls from idle and peaks at two thirds of `maxRpm`.
Zelvan::EngineConfig Engine(float torque, float maxRpm);
/// Steering that tightens with speed, with anti-lock brakes and traction control.
Zelvan::SteerConfig Steering();

} // namespace Chassis
