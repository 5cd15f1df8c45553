/*
 * Fits vehicles with a body, hulls, wheels and an engine block, and supplies tuning for engines
 * and steering. AddBody has to run before any wheel is fitted, because FitWheel enters the wheel
 * with the damage controller that AddBody creates. AddAxle builds a pair of wheels through
 * FitWheel and couples them against roll. Springs, dampers and brakes are worked out from the load
 * on the wheel, so vehicles of different mass sit and stop alike without tuning each one by hand.
 */
#include "world/vehicles/Chassis.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/wheels/Wheel.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/ModelKit.h"

using namespace Zelvan;

namespace Chassis {
namespace {

constexpr float SagShare = 0.45f; ///< Of the travel, at rest.
constexpr float DampingRatio = 0.45f;
constexpr float SlidingGripShare = 0.78f;
/// Brake torque as a multiple of what locks a wheel at rest. Braking loads the front; the hand brake must lock.
constexpr float FootBrakeShare = 1.2f, HandBrakeShare = 1.25f;
constexpr float WheelHealth = 165.f, EngineHealth = 330.f;
constexpr PhysicsMaterial SheetMetal{0.25f, 0.1f};
constexpr int TyreSides = 16;

// A mesh of points without triangles, which is enough to wrap a convex hull around.
std::shared_ptr<Mesh> PointCloud(std::vector<Vec3> points) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(points));
    return mesh;
}

// A turn about the x axis, where 0 degrees is the top of the circle.
Vec3 OnCircle(float x, float radius, float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Right) * Vec3(x, radius, 0.f);
}

void TuneCollider(WheelCollider& collider, float load, const AxleSetup& axle, float radius) {
    constexpr float KilogramsPerRadius = 70.f;
    // Stiff enough for the weight to use up the sag share of the travel. 400 kg at 9.81 m/s² on
    // 0.2 m of travel need 3924 / 0.09 = 43600 N/m.
    const float spring = load * -Physics::Gravity.y / (SagShare * axle.Travel);
    collider.Radius = radius;
    collider.Mass = KilogramsPerRadius * radius;
    // At rest the wheel hangs below this point by the travel that the sag leaves free, so raising
    // it by as much puts the wheel at its hub. With 0.2 m of travel that is 0.11 m.
    collider.Center = Vec3::Up * (axle.Travel * (1.f - SagShare));
    // Critical damping is 2 * sqrt(spring * load), and the ratio takes 45 percent of it, so the
    // body settles after a slight bounce.
    collider.Suspension = {axle.Travel, spring, 2.f * DampingRatio * std::sqrt(spring * load)};
    collider.ForceAppPointDistance = axle.RollCenter;
    // Grip peaks at the first slip and drops to 78 percent by the second, so a sliding tyre holds
    // less than a rolling one. Sideways, both come at smaller slips.
    collider.ForwardFriction = {0.2f, axle.Grip, 0.6f, axle.Grip * SlidingGripShare};
    collider.SidewaysFriction = {0.12f, axle.Grip, 0.35f, axle.Grip * SlidingGripShare};
}

Transform& AddWheelView(SceneObject& wheel, const WheelStyle& style) {
    SceneObject& view = wheel.CreateChild("View");
    // The materials go by slot: rubber for slot 0 and metal for slot 1, as WheelMesh fills them.
    ModelKit::AddPart(view, "Tyre", WheelMesh(style), {Materials::Matte(), Materials::Metal()});

    std::vector<Vec3> outline;
    for (int i = 0; i < TyreSides; ++i)
        for (float side : {-0.5f, 0.5f})
            outline.push_back(OnCircle(side * style.Width, style.Radius, 360.f * float(i) / TyreSides));
    // Off to begin with, since the WheelCollider carries the wheel while it is on the vehicle.
    ColliderKit::AddHull(view, PointCloud(outline)).SetEnabled(false);
    return view.GetTransform();
}

} // namespace

Transform& AddMarker(SceneObject& parent, std::string name, Vec3 position) {
    Transform& marker = parent.CreateChild(std::move(name)).GetTransform();
    marker.SetLocalPosition(position);
    return marker;
}

void AddBody(VehicleController& vehicle, float mass, Vec3 centerOfMass, float drag) {
    SceneObject& root = vehicle.Object();
    auto& body = root.AddComponent<RigidBody>();
    body.SetMass(mass);
    body.SetDrag(drag);
    // Kinematic, so that gravity and contacts do not move the vehicle while it is being put
    // together.
    body.SetIsKinematic(true);
    vehicle.COM = &AddMarker(root, "Centre of mass", centerOfMass);

    auto& damage = root.AddComponent<VehicleDamageController>();
    damage.MaxDeformRadiusInMaxMag = 1.2f;
    damage.DamageDistanceCurve = Curve::Linear({{0.f, 3.5f}, {0.15f, 3.1f}, {0.5f, 1.6f}, {1.f, 0.f}});
    damage.NoiseSize = 3;
    // Dents add up per contact, and how many contacts a hit has is chance. With one, the speed alone decides.
    damage.MaxContactPoints = 1;
}

void AddHull(SceneObject& root, std::string name, std::vector<Vec3> points) {
    ColliderKit::AddHull(root.CreateChild(std::move(name)), PointCloud(std::move(points))).SetMaterial(SheetMetal);
}

std::shared_ptr<Mesh> WheelMesh(const WheelStyle& style) {
    const float radius = style.Radius, rim = radius * style.RimShare, half = style.Width / 2.f;
    // For a radius of 0.35 and a width of 0.2, the tread is 0.14 wide, the side wall begins at
    // 0.322, and the middle is sunk to 0.045 from the centre plane.
    const float shoulder = half * 0.7f, wall = radius * 0.92f, dish = half * 0.45f;
    MeshBuilder mesh;
    // The outline runs from the axis across one side, the tread and the other side back to the
    // axis, so turning it leaves no hole.
    mesh.Tint(Palette::Rubber)
        .Lathe({}, Vec3::Right,
               {{0.f, -dish},
                {rim, -half},
                {wall, -half},
                {radius, -shoulder},
                {radius, shoulder},
                {wall, half},
                {rim, half},
                {0.f, dish}},
               TyreSides);

    mesh.Slot(1).Tint(style.Rim);
    for (float mirror : {-1.f, 1.f}) {
        // The same face is drawn on both sides, so one mesh serves left and right wheels.
        mesh.Place({}, {}, {mirror, 1.f, 1.f});
        // The 6 mm keep the rim off the tyre's side, as surfaces in the same place would flicker.
        const float face = half + 0.006f, lip = rim * 0.86f;
        for (int i = 0; i < TyreSides; ++i) {
            const float from = 360.f * float(i) / TyreSides, to = from + 360.f / TyreSides;
            mesh.Quad(OnCircle(face, lip, from), OnCircle(face, rim, from), OnCircle(face, rim, to),
                      OnCircle(face, lip, to));
        }
        const float pitch = 360.f / float(style.Spokes), hub = rim * 0.32f;
        for (int i = 0; i < style.Spokes; ++i) {
            const float at = pitch * float(i);
            // Neighbouring spokes share their inner corners, so the hub closes. With five spokes
            // these lie 36 degrees to either side, while the outer ones lie about 10.
            const Vec3 left = OnCircle(face, hub, at - pitch / 2.f), right = OnCircle(face, hub, at + pitch / 2.f);
            mesh.Quad(left, OnCircle(face, lip, at - pitch / 7.f), OnCircle(face, lip, at + pitch / 7.f), right);
            // The hub is a shallow cone, its tip 15 mm further out.
            mesh.Triangle({face + 0.015f, 0.f, 0.f}, left, right);
        }
    }
    return mesh.Build("Wheel");
}

void FitWheel(VehicleController& vehicle, Wheel& wheel, Vec3 hub, float load, const AxleSetup& axle,
              const WheelStyle& style) {
    SceneObject& object = wheel.Object();
    object.GetTransform().SetLocalPosition(hub);
    TuneCollider(object.AddComponent<WheelCollider>(), load, axle, style.Radius);

    // The torque at which the tyre's grip at rest gives way. 400 kg with a grip of 1 and a radius
    // of 0.35 give about 1373 Nm, and the foot brake's share makes that 1648.
    const float lockingTorque = load * -Physics::Gravity.y * axle.Grip * style.Radius;
    wheel.MaxBrakeTorque = lockingTorque * (axle.HandBrake ? HandBrakeShare : FootBrakeShare);
    wheel.BrakeSpeed = 6.f;
    wheel.SteerPercent = axle.Steers ? 1.f : 0.f;
    wheel.DriveWheel = axle.Driven;
    wheel.HandBrakeWheel = axle.HandBrake;
    wheel.Health = WheelHealth;
    wheel.MaxVisualDamageAngle = 9.f;
    wheel.WheelView = &AddWheelView(object, style);

    vehicle.Wheels.push_back(&wheel);
    // Keeps the wheel's own meshes and colliders out of those that the damage controller gathers
    // for the body.
    vehicle.GetComponent<VehicleDamageController>()->IgnoreFindInChildsMeshesAndColliders.push_back(
        &object.GetTransform());
}

void AddAxle(VehicleController& vehicle, const AxleSetup& axle, const WheelStyle& style) {
    const auto addWheel = [&](const char* name, float side) -> Wheel& {
        auto& wheel = vehicle.Object().CreateChild(name).AddComponent<Wheel>();
        // The hub is one radius up, so the tyre touches the height of the vehicle's origin. Each
        // wheel carries half of the axle's load.
        FitWheel(vehicle, wheel, {side * axle.Track / 2.f, style.Radius, axle.Z}, axle.Load / 2.f, axle, style);
        wheel.AntiRollBar = axle.AntiRoll;
        wheel.MaxSuspensionWheelAngle = 6.f;
        return wheel;
    };
    Wheel& left = addWheel("Left wheel", -1.f);
    Wheel& right = addWheel("Right wheel", 1.f);
    // Coupled only now, since each wheel needs the other to exist.
    left.AntiRollWheel = &right;
    right.AntiRollWheel = &left;
}

void AddEngine(CarController& car, Vec3 center, Vec3 size) {
    MeshBuilder block;
    block.Tint(Palette::DarkSteel).Box({}, size);
    // Centred on the block's top face, so half of the cover is sunk into it.
    block.Tint(Palette::Steel).BevelBox(Vec3::Up * (size.y / 2.f), Scale(size, {0.75f, 0.25f, 0.5f}), 0.02f);
    SceneObject& engine = ModelKit::AddPart(car.Object(), "Engine", block.Build(), {Materials::Metal()}, center);
    car.EngineDamageableObject = &engine.AddComponent<DamageableObject>();
    car.EngineDamageableObject->Health = EngineHealth;
}

EngineConfig Engine(float torque, float maxRpm) {
    // The torque curve is laid out in thousands of revolutions, unlike the fields below.
    const float top = maxRpm / 1000.f;
    EngineConfig engine;
    engine.MaxMotorTorque = torque;
    engine.MotorTorqueFromRpmCurve =
        Curve::Smooth({{0.f, 0.7f}, {top * 0.3f, 0.85f}, {top * 0.66f, 1.f}, {top, 0.82f}});
    // The limits keep their order: an engine of 6000 shifts up at 5350, falls back to 5400 after a
    // cut-off and is cut off at 5800. Shifting therefore comes before the limiter.
    engine.MaxRPM = maxRpm;
    engine.CutOffRPM = maxRpm - 200.f;
    engine.TargetCutOffRPM = maxRpm - 600.f;
    engine.RPMToNextGear = maxRpm - 650.f;
    engine.RPMToPrevGearDiff = maxRpm * 0.15f;
    engine.ProbabilityBackfire = 0.f;
    return engine;
}

SteerConfig Steering() {
    SteerConfig steer;
    steer.MaxSteerAngle = 35.f;
    // A share of the full angle that shrinks with speed, to keep a fast car from being thrown into
    // a spin: 0.3 at 20 leaves 10.5 of the 35 degrees.
    steer.SteerLimitCurve = Curve::Smooth({{3.f, 1.f}, {10.f, 0.62f}, {20.f, 0.3f}, {32.f, 0.19f}, {65.f, 0.11f}});
    steer.SteerChangeSpeedToVelocity = Curve::Linear({{0.f, 150.f}, {40.f, 450.f}});
    steer.SteerChangeSpeedFromVelocity = Curve::Linear({{0.f, 130.f}, {40.f, 130.f}});
    // The help is strongest in the middle and gone at 1.6 to either side.
    steer.HandBrakeAngularHelpCurve = Curve::Linear({{-1.6f, 0.f}, {0.f, 1.5f}, {1.6f, 0.f}});
    steer.DriftResistanceCurve = Curve::Linear({{-1.f, 0.f}, {0.f, 2.f}, {2.f, 5.f}});
    steer.HelpDriftIntensity = 0.7f;
    steer.DriftLimitAngle = 60.f;
    steer.ABS = 1.7f;
    steer.TCS = 1.6f;
    return steer;
}

} // namespace Chassis
