/*
 * Builds the tractor unit and hangs the trailer on it. The cab is a closed painted shell with
 * panes laid on its outside, while a separate lining and cabin serve the view from within. The
 * steps fill a shared rig with windows, lamps, the engine's place and the exhausts, and FitOut
 * takes it once they are done. The trailer comes last, with a rig of its own, and is moved so that
 * both couplings meet.
 */
#include "world/vehicles/truck/Truck.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/trailer/TrailerController.h"
#include "world/kit/Materials.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"
#include "world/vehicles/cars/CarCabin.h"
#include "world/vehicles/truck/TruckParts.h"

using namespace TruckParts;
using namespace Zelvan;

namespace {

// The loads add up to 7900, which is 1400 more than the truck's own mass: the part of the trailer
// that rests on it.
constexpr float Mass = 6500.f, FrontLoad = 4200.f, RearLoad = 3700.f; ///< Kilograms; the loads with the trailer on.
constexpr Vec3 CenterOfMass{0.f, 0.95f, 0.5f};

// Metres.
constexpr float AxleZ = 1.9f, CouplingZ = -1.6f, Tail = -2.75f, Half = Width / 2.f;
constexpr Span Cab{1.f, 3.25f};
constexpr float CabFloor = 1.2f, Sill = 2.1f, WindowTop = 2.85f, Roof = 3.15f, Rake = 0.16f, CabCorner = 0.16f;
constexpr float BumperFoot = 0.42f, BumperRear = 2.62f;
// The right stack; the left one mirrors x. The drawn pipes and the rig's exhausts both use it, so
// they stay together.
constexpr Vec3 StackTop{1.f, 3.5f, Cab.Rear - 0.18f};

// The set-back moves the front alone, while the inset draws in all four sides. The cab's sections
// are between 1.9 and 2.25 m long, which Outline rounds to 2, so they have equal numbers of points
// and can be joined. A larger rake could break that.
MeshBuilder::Ring CabSection(float y, float setBack = 0.f, float inset = 0.f) {
    return Outline(y, Half - inset, Cab.Rear + inset, Cab.Front - setBack - inset, CabCorner);
}

void AddCab(SceneObject& root) {
    constexpr float stripeFoot = 1.78f, stripeHead = 1.94f;
    MeshBuilder cab;
    // The lowest ring is drawn in by 5 cm, which turns the cab's lower edge under.
    cab.Tint(Livery).Loft({CabSection(CabFloor - 0.06f, 0.f, 0.05f), CabSection(CabFloor)});
    AddWalls(cab, CabSection(CabFloor), CabSection(stripeFoot));
    AddWalls(cab.Tint(Palette::White), CabSection(stripeFoot), CabSection(stripeHead));
    // The wall is split at the sill because it is upright below and leans back by the rake above.
    AddWalls(cab.Tint(Livery), CabSection(stripeHead), CabSection(Sill));
    AddWalls(cab, CabSection(Sill), CabSection(WindowTop, Rake));
    cab.Loft(
        {CabSection(WindowTop, Rake), CabSection(Roof - 0.1f, Rake + 0.03f), CabSection(Roof, Rake + 0.05f, 0.07f)});
    // The deflector leads the wind up to the trailer's roof.
    cab.Tint(Palette::White)
        .Place({0.f, Roof + 0.3f, Cab.Middle() - 0.2f}, {0.f, 180.f, 0.f})
        .Wedge({}, {Width - 0.3f, 0.6f, 1.65f});
    // Undoes the half turn of the deflector before the bumper is added.
    cab.Place().Tint(Livery);
    for (const float x : {-0.8f, 0.f, 0.8f})
        cab.BevelBox({x, (BumperFoot + CabFloor) / 2.f, (BumperRear + Cab.Front) / 2.f + 0.03f},
                     {0.85f, CabFloor - BumperFoot - 0.04f, Cab.Front - BumperRear}, 0.05f);

    // Slot 1 is the second material handed to AddPart below, the matte one. Slot 0 is the paint.
    cab.Slot(1).Tint(Frame);
    for (const float y : {1.32f, 1.47f, 1.62f}) cab.Box({0.f, y, Cab.Front}, {1.6f, 0.1f, 0.05f});
    cab.Box({0.f, 0.8f, Cab.Front + 0.02f}, {0.66f, 0.36f, 0.05f});
    cab.Box({0.f, WindowTop + 0.04f, Cab.Front - Rake + 0.08f}, {Width - 0.3f, 0.07f, 0.24f});
    for (const float side : {-1.f, 1.f}) {
        // The mirror stands 0.2 m off the wall, and the beam is its arm, running back to the wall
        // at the same height.
        const Vec3 mirror{side * (Half + 0.2f), 2.42f, 2.9f};
        cab.BevelBox(mirror, {0.18f, 0.5f, 0.09f}, 0.025f).Beam(mirror, mirror.WithX(side * Half), 0.04f);
        cab.Box({side * Half, 1.68f, 1.95f}, {0.04f, 0.05f, 0.2f});
    }
    ModelKit::AddPart(root, "Cab", cab.Build("Cab"), {Materials::Paint(), Materials::Matte()});
}

/// The cab's walls cannot be seen from within, so the inside view needs pillars, doors and a ceiling of its own.
void AddLining(SceneObject& root) {
    // The lining keeps 0.12 to 0.16 m inside the shell, so that it does not poke through.
    constexpr float wall = Half - 0.12f, front = Cab.Front - 0.16f, rear = Cab.Rear + 0.12f, pillar = 0.07f;
    constexpr float middle = (front + rear) / 2.f, length = front - rear;
    MeshBuilder lining;
    lining.Tint(Color::Hex(0x8A8780));
    // Shortened by the rake and moved back by half of it, the ceiling keeps its rear edge and ends
    // in front where the leaning pillars reach it.
    lining.Box({0.f, WindowTop - 0.02f, middle - Rake / 2.f}, {2.f * wall, 0.02f, length - Rake});
    lining.Box({0.f, (CabFloor + WindowTop) / 2.f, rear}, {2.f * wall, WindowTop - CabFloor, 0.02f});
    for (const float x : {-wall, wall}) {
        lining.Beam({x, Sill - 0.05f, front}, {x, WindowTop, front - Rake}, pillar);
        lining.Box({x, (CabFloor + Sill) / 2.f, middle}, {pillar, Sill - CabFloor, length});
    }
    lining.Box({0.f, (CabFloor + Sill) / 2.f, front}, {2.f * wall, Sill - CabFloor, 0.02f});
    ModelKit::AddPart(root, "Lining", lining.Build("Lining"));
}

// The corners are given in the truck's space, clockwise as seen from outside, starting at a foot.
// Another order would turn the pane's face inwards.
void AddWindow(VehicleRig& rig, std::string name, const std::array<Vec3, 4>& corners) {
    // The cab's walls have no openings, so what looks like the dark inside is the glass itself.
    const auto pane = MeshBuilder().Quad(corners[0], corners[1], corners[2], corners[3]).Build(name);
    // The mesh has been given its copy of the name by now, so the name can be moved.
    SceneObject& object = ModelKit::AddPart(*rig.Root, std::move(name), pane, {Materials::Paint(Color::Hex(0x1B2E3C))});
    // The corners carry the position, so the window's place is taken from the middle of the pane's
    // bounds.
    rig.Windows.push_back({&object, pane->Bounds().Center});
}

void AddWindows(VehicleRig& rig) {
    // The panes lie 12 mm in front of the wall, as they would flicker if they shared its plane.
    // Taking the corner off the half width keeps the windscreen on the flat part of the front.
    constexpr float proud = 0.012f, x = Half - CabCorner - 0.03f, foot = Cab.Front + proud, head = foot - Rake;
    AddWindow(rig, "Windscreen", {{{x, Sill, foot}, {x, WindowTop, head}, {-x, WindowTop, head}, {-x, Sill, foot}}});
    // The front edge of the side windows starts behind the cut corner and leans by the same rake
    // as the windscreen, from 3.02 at the sill to 2.86 at the top.
    constexpr float wall = Half + proud, rear = 1.85f, low = foot - CabCorner - 0.08f, high = low - Rake,
                    top = WindowTop - 0.04f;
    // The right window is listed from its rear edge and the left one from its front edge, which
    // makes both face outwards.
    AddWindow(rig, "Right window", {{{wall, Sill, rear}, {wall, top, rear}, {wall, top, high}, {wall, Sill, low}}});
    AddWindow(rig, "Left window", {{{-wall, Sill, low}, {-wall, top, high}, {-wall, top, rear}, {-wall, Sill, rear}}});
}

void AddFrame(SceneObject& root) {
    MeshBuilder frame;
    frame.Tint(Frame);
    for (const float x : {-0.42f, 0.42f})
        frame.Box({x, 0.88f, (Tail + BumperRear) / 2.f}, {0.14f, 0.3f, BumperRear - Tail});
    frame.Box({0.f, 0.85f, Tail + 0.06f}, {Width - 0.05f, 0.24f, 0.1f}).Box({0.f, 1.05f, 0.1f}, {1.5f, 0.05f, 1.7f});
    for (const float z : {-AxleZ, AxleZ})
        frame.Cylinder({-Track / 2.f, Wheels.Radius, z}, {Track / 2.f, Wheels.Radius, z}, 0.1f, 6);
    // The coupling plate. Its top is 0.1 m below the coupling point, where the trailer's pin
    // begins.
    frame.Cylinder({0.f, 1.f, CouplingZ}, {0.f, CouplingHeight - 0.1f, CouplingZ}, 0.55f);
    // With the same axle as rear and front, the mudguard covers a single wheel on either side.
    AddMudguards(frame, -AxleZ, -AxleZ);
    AddMudguards(frame, AxleZ, AxleZ);

    // Sets the tint anew, since AddMudguards leaves the builder on rubber. This slot is metal
    // here, unlike in the cab.
    frame.Slot(1).Tint(Palette::White);
    for (const float side : {-1.f, 1.f}) {
        frame.Cylinder({side * 0.87f, 0.72f, -0.9f}, {side * 0.87f, 0.72f, 0.95f}, 0.32f);
        const Vec3 top = StackTop.WithX(side * StackTop.x);
        // A thin pipe over the full height, with a wider one around its middle part.
        frame.Cylinder(top.WithY(1.f), top, 0.06f, 8).Cylinder(top.WithY(1.5f), top.WithY(2.7f), 0.12f, 8);
    }
    ModelKit::AddPart(root, "Frame", frame.Build("Frame"), {Materials::Matte(), Materials::Metal()});
}

void AddHulls(SceneObject& root) {
    AddBoxHull(root, "Lower cab hull", {-Half, BumperFoot, Cab.Rear}, {Half, Sill, Cab.Front});
    // A box cannot follow the leaning front, so it stops at half the rake, 8 cm back.
    AddBoxHull(root, "Upper cab hull", {-Half, Sill, Cab.Rear}, {Half, Roof, Cab.Front - Rake / 2.f});
    // The top stays 5 cm below the coupling plate, so that the plate and not the hull is the
    // highest part under the trailer.
    AddBoxHull(root, "Frame hull", {-Half, BumperFoot + 0.1f, Tail}, {Half, CouplingHeight - 0.15f, Cab.Rear});
}

// Both axles are driven. The front steers and has less grip than the rear, which takes the hand
// brake. The changes to an axle must be made before it is handed to AddAxle.
void AddDrivetrain(VehicleRig& rig, CarController& truck) {
    AxleSetup front = Axle(AxleZ, FrontLoad), rear = Axle(-AxleZ, RearLoad);
    front.Steers = front.Driven = true;
    front.Grip = 0.75f; // It runs wide long before it tips over.
    rear.Driven = rear.HandBrake = true;
    rear.Grip = 1.f;
    Chassis::AddAxle(truck, front, Wheels);
    Chassis::AddAxle(truck, rear, Wheels);

    truck.Engine = Chassis::Engine(1750.f, 4000.f);
    truck.Gearbox = {.GearsRatio = {2.5f, 1.85f, 1.4f, 1.1f, 0.88f}, .MainRatio = 6.4f, .ReversGearRatio = 2.5f};
    truck.Steer = Chassis::Steering();
    truck.Steer.MaxSteerAngle = 42.f;
    truck.Steer.SteerLimitCurve = Curve::Smooth({{3.f, 1.f}, {10.f, 0.42f}, {20.f, 0.15f}, {32.f, 0.08f}});
    truck.Steer.HandBrakeAngularHelpCurve = truck.Steer.DriftResistanceCurve = Curve::Constant(0.f);

    rig.Voice = EngineVoice::Diesel;
    rig.EnginePosition = {0.f, 0.95f, AxleZ + 0.3f};
    rig.Exhausts = {StackTop, StackTop.WithX(-StackTop.x)};
    // Uses the position stored in the rig just above, so the engine's part and the rig agree on
    // it.
    Chassis::AddEngine(truck, rig.EnginePosition, {0.65f, 0.6f, 1.f});
}

void AddTrailer(CarController& truck) {
    truck._fullTruck = true;
    truck.TrailerConnectorMask = Layers::Bit(Chassis::TrailerConnectorLayer);
    // Must be set before the trailer is placed, as the offset is measured from it.
    truck.TrailerConnectorPosition = &AddCoupling(truck.Object(), CouplingZ);

    const TrailerController& trailer = BuildTrailer(truck.Object().CreateChild("Trailer"));
    // Both positions are local to their vehicle, and the trailer is the truck's child. Their
    // difference therefore puts one coupling on the other: the equal heights cancel out, and z
    // becomes -1.6 - 4 = -5.6.
    trailer.GetTransform().SetLocalPosition(truck.TrailerConnectorPosition->LocalPosition() -
                                            trailer.TrailerConnectorPosition->LocalPosition());
    // As a child, the trailer would otherwise be among the objects the truck's damage controller
    // can find, although it has such a controller of its own.
    truck.GetComponent<VehicleDamageController>()->IgnoreFindInChildsMeshesAndColliders.push_back(
        &trailer.GetTransform());
}

} // namespace

void BuildTruck(SceneObject& root) {
    constexpr float drag = 0.03f;
    auto& truck = root.AddComponent<CarController>();
    VehicleRig rig{.Root = &root, .Controller = &truck};
    Chassis::AddBody(truck, Mass, CenterOfMass, drag);

    AddCab(root);
    AddLining(root);
    AddWindows(rig);
    AddFrame(root);
    AddHulls(root);
    AddDrivetrain(rig, truck);
    AddLamps(rig, LampRole::Head, {0.72f, 0.85f, Cab.Front + 0.03f}, {0.42f, 0.22f, 0.05f});
    AddLamps(rig, LampRole::TurnRight, {1.06f, 0.85f, Cab.Front + 0.03f}, {0.16f, 0.22f, 0.05f});
    AddTailLamps(rig, 0.85f, Tail);
    // The cabin gets the height of the lining's ceiling as its roof, not that of the outer roof,
    // which is 0.3 m higher.
    AddCabin(truck, {.Width = Width,
                     .Floor = CabFloor,
                     .Belt = Curve::Constant(Sill),
                     .Roof = WindowTop,
                     .Cabin = {Cab.Rear, Cab.Front - 0.1f},
                     .Door = {1.85f, 2.9f}});
    // Comes after the windows, lamps and engine have been entered in the rig.
    FitOut(rig);
    AddTrailer(truck);
}
