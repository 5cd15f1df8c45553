/*
 * Builds the motorbike with its bodywork, glass, forks, wheels, engine, tuning and rider. The
 * parts are modelled in code from a few shared points such as the hubs, the steering head and the
 * swing pivot, so moving one of these moves what hangs on it. The builder notes lamps, windscreen,
 * exhaust and engine position in a rig as it goes, and hands that to FitOut at the end. The body
 * has to come first, and both forks before the wheels that are attached to them.
 */
#include "world/vehicles/bike/Motorbike.h"

#include "vehicles/bike/BikeController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/wheels/BikeWheel.h"
#include "world/figures/Figure.h"
#include "world/kit/ModelKit.h"
#include "world/vehicles/Chassis.h"
#include "world/vehicles/VehicleRig.h"

using namespace Zelvan;

namespace {

constexpr float Mass = 270.f; ///< Kilograms, with the rider.
constexpr float Drag = 0.06f;
constexpr float WheelRadius = 0.31f;
constexpr Vec3 FrontHub{0.f, WheelRadius, 0.71f}, RearHub{0.f, WheelRadius, -0.71f};
constexpr Vec3 SteeringHead{0.f, 0.95f, 0.42f}, SwingPivot{0.f, WheelRadius, -0.15f};
constexpr Vec3 CenterOfMass{0.f, 0.45f, 0.f};
constexpr Vec3 Saddle{0.f, 0.95f, -0.33f};
constexpr Vec3 PipeEnd{0.19f, 0.55f, -0.88f};
constexpr Color Livery = Palette::Green, Trim = Color::Hex(0x2A2C31);

/// A cross-section of the bodywork: a hexagon that is widest just above its middle.
MeshBuilder::Ring Section(float z, float bottom, float top, float halfWidth) {
    const float waist = Math::Lerp(bottom, top, 0.62f), narrow = halfWidth * 0.5f;
    return {{-narrow, bottom, z}, {-halfWidth, waist, z}, {-narrow, top, z},
            {narrow, top, z},     {halfWidth, waist, z},  {narrow, bottom, z}};
}

void AddBodywork(SceneObject& root) {
    MeshBuilder mesh;
    // The tank, the nose, the belly pan and the tail.
    mesh.Tint(Livery).Loft({Section(-0.16f, 0.68f, 0.86f, 0.12f), Section(0.f, 0.66f, 0.98f, 0.19f),
                            Section(0.2f, 0.66f, 1.f, 0.21f), Section(0.38f, 0.7f, 0.93f, 0.15f)});
    mesh.Loft({Section(0.3f, 0.42f, 0.84f, 0.23f), Section(0.5f, 0.66f, 0.97f, 0.24f),
               Section(0.72f, 0.73f, 0.98f, 0.19f), Section(0.9f, 0.77f, 0.88f, 0.1f)});
    mesh.Loft(
        {Section(-0.2f, 0.2f, 0.3f, 0.13f), Section(0.12f, 0.18f, 0.36f, 0.19f), Section(0.32f, 0.22f, 0.6f, 0.21f)});
    mesh.Tint(Palette::White)
        .Loft({Section(-0.98f, 0.9f, 1.f, 0.07f), Section(-0.76f, 0.79f, 0.99f, 0.14f),
               Section(-0.54f, 0.7f, 0.94f, 0.16f)});

    // From here on the faces use the second material in the list below, Matte, while those before
    // it use Paint.
    mesh.Slot(1).Tint(Trim).Loft({Section(-0.55f, 0.7f, 0.87f, 0.16f), Section(-0.14f, 0.62f, 0.84f, 0.14f)});
    // On each side one beam runs from just below the steering head to a knee at z = -0.14, and the
    // next from there down to the swing pivot.
    for (float x : {-0.13f, 0.13f}) {
        mesh.Tint(Palette::Steel).Beam(SteeringHead.WithX(x * 0.5f) + Vec3::Down * 0.15f, {x, 0.58f, -0.14f}, 0.07f);
        mesh.Beam({x, 0.6f, -0.14f}, SwingPivot.WithX(x), 0.07f);
    }
    mesh.Tint(Palette::DarkSteel).Cylinder({0.14f, 0.26f, -0.1f}, {0.18f, 0.4f, -0.48f}, 0.03f, 6);
    mesh.Tint(Palette::Steel).Cone({0.18f, 0.39f, -0.46f}, PipeEnd, 0.05f, 0.068f, 8);
    ModelKit::AddPart(root, "Bodywork", mesh.Build("Bodywork"), {Materials::Paint(), Materials::Matte()});
}

void AddGlass(VehicleRig& rig) {
    // The lens is modelled around its final place and added without a pose, so its vertices are in
    // the root's space as LampSpot demands, and the same centre serves for the rig.
    const auto addLamp = [&](LampRole role, Vec3 center, Vec3 size, Color color) {
        const auto lens = MeshBuilder().BevelBox(center, size, 0.012f).Build();
        rig.Lamps.push_back({role, &ModelKit::AddPart(*rig.Root, "Lamp", lens, {Materials::Paint(color)}), center});
    };
    constexpr Color Amber = Color::Hex(0x9A5E12);
    constexpr Vec3 Indicator{0.07f, 0.04f, 0.05f};
    addLamp(LampRole::Head, {0.f, 0.83f, 0.89f}, {0.17f, 0.08f, 0.06f}, Palette::White);
    addLamp(LampRole::Brake, {0.f, 0.95f, -0.99f}, {0.14f, 0.07f, 0.05f}, Color::Hex(0x701410));
    // The places are those on the right; the left ones are mirrored in x. Two places give four
    // indicators.
    for (const Vec3 place : {Vec3{0.2f, 0.86f, 0.76f}, Vec3{0.12f, 0.88f, -0.9f}}) {
        addLamp(LampRole::TurnLeft, place.WithX(-place.x), Indicator, Amber);
        addLamp(LampRole::TurnRight, place, Indicator, Amber);
    }

    const auto screen = MeshBuilder()
                            .Loft({Section(0.54f, 1.04f, 1.12f, 0.13f), Section(0.66f, 0.96f, 1.06f, 0.14f),
                                   Section(0.8f, 0.92f, 0.95f, 0.08f)})
                            .Build();
    rig.Windows.push_back(
        {&ModelKit::AddPart(*rig.Root, "Windscreen", screen, {Materials::Glass()}), {0.f, 1.02f, 0.66f}});
}

/// The handlebar turns about the raked steering axis, and the fork slides along it.
void AddFrontFork(BikeController& bike) {
    // From the hub to the head it is 0.64 up and 0.29 back, which gives a length of about 0.70 and
    // a rake of about 24 degrees.
    const float length = Distance(SteeringHead, FrontHub);
    const float rake = Angle(Vec3::Up, SteeringHead - FrontHub);
    MeshBuilder bar, sliders;
    bar.Tint(Trim).Box({}, {0.26f, 0.04f, 0.08f});
    for (float side : {-1.f, 1.f}) {
        bar.Tint(Trim).Cylinder({side * 0.08f, 0.03f, 0.f}, {side * 0.36f, 0.07f, -0.05f}, 0.02f, 6);
        bar.Tint(Palette::Yellow).Cylinder({side * 0.095f, 0.f, 0.f}, {side * 0.095f, -0.45f, 0.f}, 0.03f, 6);
        sliders.Tint(Palette::Steel).Cylinder({side * 0.095f, -0.03f, 0.f}, {side * 0.095f, 0.4f, 0.f}, 0.022f, 6);
    }
    sliders.Tint(Livery).Ellipsoid({0.f, WheelRadius - 0.01f, 0.06f}, {0.085f, 0.06f, 0.22f}, 8);
    // Tilting by -rake turns the handlebar's y axis along the line from the hub to the head. The
    // fork, a child moved down that axis by the length, therefore sits exactly on the front hub.
    SceneObject& handlebar = ModelKit::AddPart(bike.Object(), "Handlebar", bar.Build(), {Materials::Paint()},
                                               SteeringHead, {-rake, 0.f, 0.f});
    bike.Handlebar = &handlebar.GetTransform();
    bike.FrontFork =
        &ModelKit::AddPart(handlebar, "Front fork", sliders.Build(), {Materials::Paint()}, Vec3::Down * length)
             .GetTransform();
}

void AddRearFork(BikeController& bike) {
    MeshBuilder arm;
    // The part's origin is the swing pivot, so the arms are given relative to it and end at the
    // height and z of the rear hub. Turning the part swings them about the pivot.
    for (float x : {-0.125f, 0.125f})
        arm.Tint(Palette::DarkSteel).Beam({x, 0.f, 0.f}, (RearHub - SwingPivot).WithX(x), 0.06f);
    bike.RearFork =
        &ModelKit::AddPart(bike.Object(), "Rear fork", arm.Build(), {Materials::Metal()}, SwingPivot).GetTransform();
}

// The fork must already exist. The axle is a copy, so the travel and roll centre set here don't
// reach the caller.
void AddWheel(BikeController& bike, const char* name, Vec3 hub, AxleSetup axle, float width, Transform& fork) {
    // The lean follows the slide, so the tyres need to slide a little before they grip.
    constexpr float SlipOfBestGrip = 0.22f, SlipOfSkid = 0.5f;
    axle.Travel = 0.16f;
    axle.RollCenter = CenterOfMass.y * 0.75f;
    auto& wheel = bike.Object().CreateChild(name).AddComponent<BikeWheel>();
    // Each wheel is tuned for half the mass, 135 kg, which is passed separately; the Load in the
    // axle keeps its default. This call makes the collider and the model that the next lines
    // change, so it has to come before them.
    Chassis::FitWheel(bike, wheel, hub, Mass / 2, axle, {WheelRadius, width, 0.72f, 5, Palette::Yellow});
    WheelFrictionCurve& sideways = wheel.GetComponent<WheelCollider>()->SidewaysFriction;
    sideways.ExtremumSlip = SlipOfBestGrip;
    sideways.AsymptoteSlip = SlipOfSkid;
    // The visible wheel hangs on the fork and so moves with it, while the BikeWheel stays on a
    // child of the bike. The fork also goes on the damage controller's ignore list, and that
    // controller exists only once AddBody has run.
    wheel.WheelView->SetParent(&fork);
    bike.GetComponent<VehicleDamageController>()->IgnoreFindInChildsMeshesAndColliders.push_back(&fork);
}

/// Narrow below, to leave room for leaning.
void AddHull(SceneObject& root) {
    std::vector<Vec3> points;
    // Each point is added with its mirror image, so nine points give eighteen. The half width
    // grows from 0.06 at a height of 0.27 to 0.3 at a height of 1, and the top at 1.55 lies well
    // above the saddle.
    for (Vec3 point : {Vec3{0.06f, 0.27f, 0.6f},
                       {0.06f, 0.27f, -0.6f},
                       {0.06f, 0.45f, 1.f},
                       {0.06f, 0.45f, -1.f},
                       {0.12f, 0.9f, 0.92f},
                       {0.1f, 1.f, -1.f},
                       {0.3f, 1.f, 0.4f},
                       {0.28f, 0.75f, -0.35f},
                       {0.16f, 1.55f, 0.1f}})
        points.insert(points.end(), {point, point.WithX(-point.x)});
    Chassis::AddHull(root, "Hull", std::move(points));
}

void Tune(BikeController& bike) {
    // Engine and Steering return whole configurations, so the single values below must be set
    // after them or they would be overwritten.
    bike.Engine = Chassis::Engine(80.f, 10000.f);
    bike.Engine.MinRPM = 1200.f;
    bike.Engine.ProbabilityBackfire = 0.3f;
    // First gear reduces by 2.4 * 4.6 = 11.04 and fifth by 1.05 * 4.6 = 4.83. At 10000 rpm, a
    // wheel of 0.31 m that doesn't slip then runs at about 29 m/s in first and 67 m/s in fifth.
    bike.Gearbox = {.ChangeUpGearTime = 0.15f,
                    .GearsRatio = {2.4f, 1.8f, 1.45f, 1.2f, 1.05f},
                    .MainRatio = 4.6f,
                    .ReversGearRatio = 2.4f};

    bike.Steer = Chassis::Steering();
    bike.Steer.SteerLimitCurve =
        Curve::Smooth({{3.f, 1.f}, {10.f, 0.42f}, {20.f, 0.22f}, {35.f, 0.15f}, {60.f, 0.12f}});
    bike.Steer.TCS = 0.8f;
    bike.Steer.DriftLimitAngle = 40.f;

    // At a walking pace a turn looks like a slide to the inside, which would lean it the wrong way.
    bike.Bike.SpeedRollAngle = Curve::Smooth({{6.f, 0.f}, {12.f, 28.f}, {28.f, 36.f}});
    bike.Bike.RollAngualrLimit = Curve::Linear({{0.f, 0.f}, {15.f, 1.3f}, {90.f, 3.f}});
    // The two markers lie at z = 0.4 and z = -0.62 around the resting centre of mass, and the rear
    // one is also 0.1 higher.
    bike.FrontComPosition = &Chassis::AddMarker(bike.Object(), "Leaning forwards", CenterOfMass + Vec3::Forward * 0.4f);
    bike.RearComPosition = &Chassis::AddMarker(bike.Object(), "Leaning back", CenterOfMass + Vec3{0.f, 0.1f, -0.62f});
}

} // namespace

void BuildMotorbike(SceneObject& root) {
    constexpr Vec3 Engine{0.f, 0.48f, 0.08f}, Eyes{0.f, 1.2f, -0.02f};
    auto& bike = root.AddComponent<BikeController>();
    VehicleRig rig{.Root = &root,
                   .Controller = &bike,
                   .Voice = EngineVoice::Twin,
                   .EnginePosition = Engine,
                   .Exhausts = {PipeEnd}};
    // Creates the damage controller that AddWheel looks up, so it can't move below the wheels.
    Chassis::AddBody(bike, Mass, CenterOfMass, Drag);
    AddBodywork(root);
    AddGlass(rig);
    AddHull(root);
    AddFrontFork(bike);
    AddRearFork(bike);
    AddWheel(bike, "Front wheel", FrontHub, {.Grip = 1.15f, .Steers = true}, 0.12f, *bike.FrontFork);
    AddWheel(bike, "Rear wheel", RearHub, {.Grip = 1.35f, .Driven = true, .HandBrake = true}, 0.18f, *bike.RearFork);
    // Its tyres push close to the centre of mass, so the throttle shifts less weight onto the rear than it should.
    bike.RearWheel().GetComponent<WheelCollider>()->ForwardFriction.ExtremumValue = 1.9f;
    Chassis::AddEngine(bike, Engine, {0.3f, 0.3f, 0.4f});
    Tune(bike);
    BuildRider(Chassis::AddMarker(root, "Rider", Saddle).Object(), {Trim.Shaded(1.6f), Livery});
    bike.FirstPersonCameraPos = &Chassis::AddMarker(root, "Rider's eyes", Eyes);
    // Comes last because it reads the lamps and windows that AddGlass has put in the rig, and
    // counts the controller's wheels.
    FitOut(rig);
}
