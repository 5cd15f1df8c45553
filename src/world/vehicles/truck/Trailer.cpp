/*
 * Assembles the box trailer: body first, then the visible box and frame, the hulls, the axles, the
 * legs, the lamps and the coupling. The hulls are plain boxes set apart from the visible meshes,
 * so a change of measure has to suit both. The rig gathers the lamps on the way, and FitOut gets
 * it once they are in. The truck places the finished trailer by the coupling that is stored here.
 */
#include "engine/scene/Transform.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/trailer/TrailerController.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/Materials.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"
#include "world/vehicles/truck/Truck.h"
#include "world/vehicles/truck/TruckParts.h"

using namespace TruckParts;
using namespace Zelvan;

namespace {

constexpr float Mass = 4500.f, AxleLoad = 1500.f; ///< Kilograms.
// Behind the middle, towards the two axles.
constexpr Vec3 CenterOfMass{0.f, 1.25f, -0.8f};

// Metres.
constexpr float End = 5.f, Half = Width / 2.f, Floor = 1.38f, Roof = 3.85f;
constexpr float FrontAxleZ = -2.6f, RearAxleZ = -3.8f, CouplingZ = 4.f, LegZ = 1.6f, LegLift = 0.6f;
constexpr float BumperHeight = 0.75f;

// Sections differ in height alone, so their points match one to one and can be lofted together.
MeshBuilder::Ring Section(float y) { return Outline(y, Half, -End, End, 0.05f); }

void AddBox(SceneObject& root) {
    constexpr float rail = 0.14f, bandFoot = 1.75f, bandHead = 2.2f;
    MeshBuilder box;
    // Two steel rims at foot and head. The three bands of wall below fill the space between them,
    // and each starts at the height where the one before it ends.
    box.Tint(Palette::Steel).Loft({Section(Floor), Section(Floor + rail)}).Loft({Section(Roof - rail), Section(Roof)});
    AddWalls(box.Tint(Palette::White), Section(Floor + rail), Section(bandFoot));
    AddWalls(box.Tint(Livery), Section(bandFoot), Section(bandHead));
    AddWalls(box.Tint(Palette::White), Section(bandHead), Section(Roof - rail));

    box.Tint(Livery);
    // The turn makes the lettering on either side face outwards, and the 2 cm keep it clear of the
    // wall.
    for (const float side : {-1.f, 1.f})
        box.Place({side * (Half + 0.02f), 2.95f, 0.f}, {0.f, -90.f * side, 0.f}).Lettering("CRUMPLE", {}, 0.95f);
    // Clears the placement of the lettering, so that the beams are given in the trailer's space
    // again.
    box.Place().Tint(Palette::DarkSteel);
    for (const float x : {-0.55f, -0.02f, 0.02f, 0.55f})
        box.Beam({x, Floor + rail, -End - 0.01f}, {x, Roof - rail, -End - 0.01f}, 0.035f);
    ModelKit::AddPart(root, "Box", box.Build("Trailer box"), {Materials::Paint()});
}

void AddFrame(SceneObject& root) {
    MeshBuilder frame;
    frame.Tint(Frame);
    for (const float x : {-0.45f, 0.45f}) {
        // The beams run from 0.2 m inside the rear end to 0.2 m ahead of the legs, that is from
        // -4.8 to 1.8.
        frame.Box({x, Floor - 0.2f, (LegZ - End) / 2.f + 0.2f}, {0.14f, 0.4f, LegZ + End});
        frame.Box({x, (Floor + BumperHeight) / 2.f, 0.1f - End}, {0.1f, Floor - BumperHeight, 0.1f});
    }
    frame.Box({0.f, BumperHeight, 0.06f - End}, {Width - 0.05f, 0.26f, 0.1f});
    // The pin's lower end is level with the top of the truck's coupling plate.
    frame.Cylinder({0.f, CouplingHeight - 0.1f, CouplingZ}, {0.f, Floor, CouplingZ}, 0.12f, 8);
    for (const float z : {FrontAxleZ, RearAxleZ})
        frame.Cylinder({-Track / 2.f, Wheels.Radius, z}, {Track / 2.f, Wheels.Radius, z}, 0.1f, 6);
    // One pair of mudguards spans both axles.
    AddMudguards(frame, RearAxleZ, FrontAxleZ);

    frame.Tint(Palette::Steel);
    for (const float x : {0.05f - Half, Half - 0.05f}) {
        for (const float y : {0.7f, 1.f}) frame.Box({x, y, -0.35f}, {0.04f, 0.12f, 2.9f});
        for (const float z : {-1.4f, 0.7f}) frame.Box({x * 0.97f, 1.f, z}, {0.04f, 0.76f, 0.08f});
    }
    ModelKit::AddPart(root, "Frame", frame.Build("Trailer frame"));
}

// Lowered, it holds the trailer a little above the coupling, so that the truck slides underneath.
void AddSupport(TrailerController& trailer) {
    // The legs are 6 cm longer than the floor is high. At the lowered position their feet are at
    // -0.06 in the trailer's space, so standing on them lifts the trailer by that much. Raised,
    // the feet are at 0.54.
    constexpr float span = 1.6f, length = Floor + 0.06f;
    MeshBuilder legs;
    for (const float x : {-span / 2.f, span / 2.f}) {
        legs.Tint(Palette::DarkSteel).Box({x, length / 2.f, 0.f}, {0.13f, length, 0.13f});
        legs.Tint(Palette::HazardYellow).Box({x, 0.03f, 0.f}, {0.3f, 0.06f, 0.3f});
    }
    trailer.DisconnectedSupportPosition = {0.f, Floor - length, LegZ};
    trailer.ConnectedSupportPosition = trailer.DisconnectedSupportPosition + Vec3::Up * LegLift;
    // The legs start out raised, as the trailer is built coupled to the truck.
    SceneObject& support = Chassis::AddMarker(trailer.Object(), "Support", trailer.ConnectedSupportPosition).Object();
    ModelKit::AddPart(support, "Legs", legs.Build("Legs"));
    // One box spans both legs and the gap between them.
    ColliderKit::AddBox(support, Vec3::Up * (length / 2.f), {span, length, 0.3f});
    trailer.TrailerSupportObject = &support;
    // The legs are a child of the trailer but move on their own, so they are listed as an
    // exception for its damage controller. That component must exist before this runs.
    trailer.GetComponent<VehicleDamageController>()->IgnoreFindInChildsMeshesAndColliders.push_back(
        &support.GetTransform());
}

} // namespace

TrailerController& BuildTrailer(SceneObject& root) {
    constexpr float drag = 0.03f;
    auto& trailer = root.AddComponent<TrailerController>();
    trailer.VehicleName = "Trailer";
    VehicleRig rig{.Root = &root, .Controller = &trailer};
    Chassis::AddBody(trailer, Mass, CenterOfMass, drag);

    AddBox(root);
    AddFrame(root);
    AddBoxHull(root, "Front hull", {-Half, Floor, 0.f}, {Half, Roof, End});
    AddBoxHull(root, "Rear hull", {-Half, Floor, -End}, {Half, Roof, 0.f});
    // The hull under the floor ends 0.4 m behind the legs. The space ahead of it stays free for
    // the truck's tail, which reaches back to 2.85 when coupled.
    AddBoxHull(root, "Frame hull", {-Half, BumperHeight - 0.15f, -End}, {Half, Floor, LegZ - 0.4f});
    for (const float z : {FrontAxleZ, RearAxleZ}) Chassis::AddAxle(trailer, Axle(z, AxleLoad), Wheels);
    AddSupport(trailer);
    AddTailLamps(rig, BumperHeight, -End);

    trailer.TrailerConnectorPosition = &AddCoupling(root, CouplingZ);
    // The truck's connector mask is made from this same layer, so the two must change together.
    trailer.TrailerConnectorPosition->Object().SetLayer(Chassis::TrailerConnectorLayer);
    FitOut(rig);
    return trailer;
}
