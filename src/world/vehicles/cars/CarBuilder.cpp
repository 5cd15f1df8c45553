/*
 * Assembles a drivable car on the given root from a CarDesign. BuildCar creates the controller and
 * body, then hangs the skin, collision hulls, axles, drivetrain, exhausts and cabin on them. A
 * VehicleRig travels through the steps and gathers what they produce, such as the engine position,
 * the voice and the exhaust ends, so FitOut has to run last. One CarSurface supplies points to
 * both the visible skin and the hulls, which keeps the two in agreement.
 */
#include "vehicles/base/AerodynamicForce.h"
#include "vehicles/car/CarController.h"
#include "vehicles/wheels/Wheel.h"
#include "world/kit/ModelKit.h"
#include "world/vehicles/cars/CarCabin.h"
#include "world/vehicles/cars/CarPanels.h"

using namespace Zelvan;
using enum CarSurface::Row;

namespace {

constexpr float DownforcePerKilogram = 3.f; ///< Newtons at 100 m/s.

void AddAxles(CarController& car, const CarDesign& design) {
    const CarTuning& tuning = design.Tuning;
    AxleSetup front = tuning.Axles;
    // With the track taken between wheel centres, the tyres' outer faces stand 0.015 m proud of
    // the body on either side.
    front.Track = design.Shape.Width - design.Look.Wheels.Width + 0.03f;
    // Copied before the front's own values are set, so that steering, load and position do not
    // carry over to the rear.
    AxleSetup rear = front;

    front.Z = design.Shape.Wheelbase / 2.f;
    // Static weight share from the lever arm of the centre of mass. The hatchback gets 1080 * (0.5
    // + 0.2 / 2.46), about 628 kg in front, which leaves 452 kg for the rear.
    front.Load = tuning.Mass * (0.5f + tuning.CenterOfMass.z / design.Shape.Wheelbase);
    front.Steers = true;
    front.Driven = tuning.Drive != Drive::Rear;
    Chassis::AddAxle(car, front, design.Look.Wheels);

    rear.Z = -front.Z;
    rear.Load = tuning.Mass - front.Load;
    rear.Grip = tuning.RearGrip;
    rear.AntiRoll *= 0.6f;
    rear.HandBrake = true;
    rear.Driven = tuning.Drive != Drive::Front;
    Chassis::AddAxle(car, rear, design.Look.Wheels);
    // Needs both axles in place, as it walks the finished wheels. A factor of 1 changes nothing;
    // the coupe's 1.9 nearly doubles the torque.
    for (Wheel* wheel : car.Wheels)
        if (wheel->HandBrakeWheel) wheel->MaxBrakeTorque *= tuning.RearBrakeFactor;
}

// Adds a copy with negated x of every point off the centre line. The index starts at the original
// size and counts down, so the appended copies are not mirrored again.
std::vector<Vec3> Mirrored(std::vector<Vec3> points) {
    for (size_t i = points.size(); i-- > 0;)
        if (points[i].x != 0.f) points.push_back(points[i].WithX(-points[i].x));
    return points;
}

/// The lower body from a cross-section to the nose or the tail.
std::vector<Vec3> EndHull(const CarSurface& surface, float from, float archEdge, float end) {
    std::vector<Vec3> points;
    for (float z : {from, archEdge})
        for (int row : {WellFoot, MiddleSide, WindowSill}) points.push_back(surface.Point(z, row));
    // Upright where the skin is raked, so that a wall meets it at the height of the centre of mass too.
    for (int column : {0, 3}) {
        const Vec3 bumper = surface.EndPoint(end, MiddleSide, column);
        points.push_back(surface.EndPoint(end, Sill, column));
        points.push_back(bumper);
        points.push_back(surface.EndPoint(end, WindowSill, column).WithZ(bumper.z));
    }
    return Mirrored(points);
}

void AddHulls(SceneObject& root, const CarShape& shape, const CarSurface& surface) {
    // Both hulls start from the same section at z = 0, so they meet there without a gap.
    const Span arches = surface.BetweenBumpers();
    Chassis::AddHull(root, "Front hull", EndHull(surface, 0.f, arches.Front, shape.Body.Front));
    Chassis::AddHull(root, "Rear hull", EndHull(surface, 0.f, arches.Rear, shape.Body.Rear));

    std::vector<Vec3> cabin;
    for (float z :
         {shape.Cabin.Rear, shape.RoofSpan.Rear, shape.RoofSpan.Middle(), shape.RoofSpan.Front, shape.Cabin.Front})
        for (int row : {WindowSill, OuterTop}) cabin.push_back(surface.Point(z, row));
    Chassis::AddHull(root, "Cabin hull", Mirrored(cabin));
}

void AddDrivetrain(VehicleRig& rig, CarController& car, const CarDesign& design) {
    const CarShape& shape = design.Shape;
    car.Engine = design.Tuning.Engine;
    car.Gearbox = design.Tuning.Gearbox;
    car.Steer = design.Tuning.Steer;
    rig.Voice = design.Tuning.Voice;

    // Sits 0.05 m behind the middle of the bonnet; for the hatchback that is z = 1.47. The height
    // leaves 0.05 m free above the floor and 0.17 m below the bonnet line.
    const float z = Span{shape.Cabin.Front, shape.Body.Front}.Middle() - 0.05f;
    const float height = shape.Belt.Evaluate(z) - shape.Floor - 0.22f;
    rig.EnginePosition = {0.f, shape.Floor + 0.05f + height / 2.f, z};
    Chassis::AddEngine(car, rig.EnginePosition, {0.7f, height, 0.5f});
}

void AddExhausts(VehicleRig& rig, const CarDesign& design) {
    const Vec3 end{design.Shape.Width * 0.27f, design.Shape.Floor + 0.08f, design.Shape.Body.Rear};
    // A turbo engine gets a pipe on either side, the others a single one at positive x. The stored
    // point is the open rear end, from which the pipe runs 0.4 m forward.
    rig.Exhausts = design.Tuning.Engine.EnableTurbo ? Mirrored({end}) : std::vector{end};
    MeshBuilder pipes;
    for (Vec3 pipe : rig.Exhausts) pipes.Tint(Palette::Steel).Cylinder(pipe, pipe + Vec3::Forward * 0.4f, 0.04f, 8);
    ModelKit::AddPart(*rig.Root, "Exhaust", pipes.Build(), {Materials::Metal()});
}

} // namespace

void BuildCar(SceneObject& root, const CarDesign& design) {
    const CarTuning& tuning = design.Tuning;
    auto& car = root.AddComponent<CarController>();
    VehicleRig rig{.Root = &root, .Controller = &car};
    Chassis::AddBody(car, tuning.Mass, tuning.CenterOfMass, tuning.Drag);
    // The limit counts upward force, so the minus sign makes it press the car down: -3240 for 1080
    // kg.
    car.COM->Object().AddComponent<AerodynamicForce>().MaxUpForce = -DownforcePerKilogram * tuning.Mass;

    const CarSurface surface(design);
    AddCarParts(rig, CarSkin(design, surface), design.Shape);
    AddHulls(root, design.Shape, surface);
    AddAxles(car, design);
    AddDrivetrain(rig, car, design);
    AddExhausts(rig, design);
    AddCabin(car, design.Shape);
    FitOut(rig);
}
