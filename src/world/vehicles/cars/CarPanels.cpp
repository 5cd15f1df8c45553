/*
 * Turns the meshes of a CarSkin into scene objects and gives each kind its behaviour. AddCarParts
 * goes through the parts and sorts them by their place in the CarPart enumeration: the shell stays
 * fixed, panels get hinges and a sleeping collider, windows and lamps are entered in the rig.
 * Names made by NameOf double as lookup keys, since a door's window finds its door by name.
 */
#include "world/vehicles/cars/CarPanels.h"

#include "engine/physics/BoxCollider.h"
#include "vehicles/damage/DetachableObject.h"
#include "world/kit/ModelKit.h"

using Zelvan::PartJoint;

namespace {

// Indexed by the value of CarPart, so the order here has to match that enumeration.
constexpr const char* PartNames[] = {"Shell",     "Bonnet",          "Boot lid",    "Front bumper",   "Rear bumper",
                                     "Door",      "Windscreen",      "Rear window", "Door window",    "Quarter window",
                                     "Head lamp", "Front indicator", "Brake lamp",  "Rear indicator", "Reverse lamp"};
constexpr float PanelMass = 7.f; ///< kg.

// The key's second half is the side: negative for left, positive for right, 0 for a part that
// exists once and gets no suffix.
std::string NameOf(CarSkin::Key key) {
    return std::string(PartNames[int(key.first)]) + (key.second < 0 ? " left" : key.second > 0 ? " right" : "");
}

ModelKit::MaterialList PaintAndTrim(const Mesh& mesh) {
    ModelKit::MaterialList materials{Materials::Paint(), Materials::Matte()};
    // A mesh without trim has a single submesh and so keeps only the paint.
    materials.resize(size_t(mesh.SubMeshCount()));
    return materials;
}

/// A hinge that springs ajar, and that the wind throws wide open and in the end tears off.
PartJoint SprungHinge(Vec3 anchor, Vec3 axis, float ajar, float wideOpen, int windDirection) {
    // A wind direction of 0 switches tearing off by speed off altogether. At speed the spring's
    // target grows by a fifth, so a bonnet ajar at 38 degrees is pushed towards 45.6, still inside
    // its limit of 80.
    return {.hingeAnchor = anchor,
            .hingeAxis = axis,
            .useLimits = true,
            .minLimit = 0.f,
            .maxLimit = wideOpen,
            .bounciness = 0.3f,
            .useSpring = true,
            .springTargetPosition = ajar,
            .springForce = 250.f,
            .springDamper = 12.f,
            .UseDetachSpeed = windDirection != 0,
            .springTargetPositionMaxSpeed = ajar * 1.2f,
            .springForceMaxSpeed = 500.f,
            .maxDetachSpeed = 22.f,
            .carDirection = windDirection,
            .DetachTime = 1.5f};
}

/// The same hinge, so weakened that it lets go as soon as the car moves at all.
PartJoint Sheared(PartJoint hinge) {
    // Works on its own copy, so the hinge passed in keeps its strength.
    hinge.maxDetachSpeed = 0.2f;
    hinge.DetachTime = 0.1f;
    return hinge;
}

/// A bumper sags from whichever end still holds, or drops off.
std::vector<PartJoint> BumperMounts(Vec3 reach) {
    // Yields three ways to fail: hanging by the left end, by the right end, or falling off through
    // a weakened copy of the first. The axis flips with the side, so that one range of 0 to 9
    // degrees serves both ends.
    std::vector<PartJoint> mounts;
    for (float side : {-1.f, 1.f})
        mounts.push_back({.hingeAnchor = {side * reach.x, 0.f, 0.f},
                          .hingeAxis = Vec3::Forward * side,
                          .useLimits = true,
                          .minLimit = 0.f,
                          .maxLimit = 9.f,
                          .bounciness = 0.4f,
                          .UseDetachSpeed = true,
                          .maxDetachSpeed = 12.f,
                          .DetachTime = 1.f});
    mounts.push_back(Sheared(mounts.front()));
    return mounts;
}

/// `reach` is half the panel's size; its origin is its middle.
void Hinge(Zelvan::DetachableObject& panel, CarSkin::Key key, Vec3 reach, bool hasTailgate) {
    // Is -1 or 1 for a door and 0 for the other panels, and turns the door's hinge axis so that
    // both doors swing outwards.
    const float side = float(key.second);
    panel.Mass = PanelMass;
    // Set ahead of the switch, so that a case may replace them, as the bonnet and the bumpers do.
    panel.LooseForce = 48.f;
    panel.BreakForce = 4000.f;
    switch (key.first) {
    case CarPart::Bonnet:
        // Hinged along the rear upper edge, so the front rises and the wind of forward travel can
        // get under it.
        panel.Joints = {SprungHinge({0.f, reach.y, -reach.z}, Vec3::Left, 38.f, 80.f, 1)};
        panel.Joints.push_back(Sheared(panel.Joints.front()));
        panel.LooseForce = 85.f;
        break;
    case CarPart::BootLid:
        // A tailgate drops about its lower edge, a lid lifts about its front upper edge. Neither
        // is torn off by the wind.
        panel.Joints = {hasTailgate ? SprungHinge({0.f, -reach.y, 0.f}, Vec3::Left, 80.f, 95.f, 0)
                                    : SprungHinge({0.f, reach.y, reach.z}, Vec3::Right, 55.f, 90.f, 0)};
        break;
    case CarPart::Door:
        panel.Joints = {SprungHinge({0.f, 0.f, reach.z}, Vec3::Down * side, 32.f, 70.f, -1)};
        panel.DamageCheckPoints = {Vec3::Zero, Vec3::Forward * reach.z};
        break;
    // Only the bumpers arrive here, as AddCarParts sends no other part this way.
    default:
        panel.Joints = BumperMounts(reach);
        panel.DamageCheckPoints = {Vec3::Left * (reach.x / 2.f), Vec3::Right * (reach.x / 2.f)};
        panel.LooseForce = 80.f;
        panel.BreakForce = 900.f;
    }
}

void AddPanel(SceneObject& root, CarSkin::Key key, const Mesh& mesh, const CarShape& shape) {
    // The vertices are moved to surround the origin and the part is placed at the old centre, so
    // it looks unmoved. Hinge counts on this, for it measures its anchors from the middle in half
    // sizes.
    const Bounds bounds = mesh.Bounds();
    std::vector<Vec3> centred = mesh.Vertices();
    for (Vec3& vertex : centred) vertex -= bounds.Center;
    const std::shared_ptr<Mesh> own = mesh.Clone();
    own->SetVertices(std::move(centred));
    SceneObject& panel = ModelKit::AddPart(root, NameOf(key), own, PaintAndTrim(mesh), bounds.Center);

    // Solid only once it has fallen off: until then the hull stands in for it.
    auto& collider = panel.AddComponent<BoxCollider>();
    // Smaller than the panel by a fifth, so a 1.5 m panel gets a 1.2 m box.
    collider.SetSize(bounds.Size() * 0.8f);
    collider.SetEnabled(false);
    Hinge(panel.AddComponent<Zelvan::DetachableObject>(), key, bounds.Extents, shape.Bed.Length() > 0.f);
}

void AddWindow(VehicleRig& rig, CarSkin::Key key, std::shared_ptr<Mesh> mesh) {
    SceneObject& pane =
        ModelKit::AddPart(*rig.Root, NameOf(key), mesh, {Materials::Glass(Color::Hex(0x1B2E3C, 0.72f))});
    // Makes the pane swing and fall with its door. The door must therefore exist already, under
    // the very name that NameOf gives it.
    if (key.first == CarPart::DoorWindow)
        pane.GetTransform().SetParent(rig.Root->GetTransform().Find(NameOf({CarPart::Door, key.second})));
    rig.Windows.push_back({&pane, mesh->Bounds().Center});
}

void AddLamp(VehicleRig& rig, CarSkin::Key key, std::shared_ptr<Mesh> mesh) {
    const auto add = [&](LampRole role, Color color) {
        SceneObject& lens =
            ModelKit::AddPart(*rig.Root, NameOf(key), mesh, {Materials::Glowing(color, color.Shaded(0.3f))});
        rig.Lamps.push_back({role, &lens, mesh->Bounds().Center});
    };
    switch (key.first) {
    case CarPart::HeadLamp: return add(LampRole::Head, Color::Hex(0xE4EEF5));
    case CarPart::BrakeLamp: return add(LampRole::Brake, Color::Hex(0x8E0E14));
    case CarPart::ReverseLamp: return add(LampRole::Reverse, Color::Hex(0xB4B9BE));
    // Front and rear indicators share a role per side, so that they blink together.
    default: return add(key.second < 0 ? LampRole::TurnLeft : LampRole::TurnRight, Color::Hex(0xC9761A));
    }
}

} // namespace

void AddCarParts(VehicleRig& rig, const CarSkin& skin, const CarShape& shape) {
    for (const auto& [key, builder] : skin.Parts()) {
        const std::shared_ptr<Mesh> mesh = builder.Build(NameOf(key));
        // The comparisons below depend on the order of CarPart: the panels end at Door and the
        // windows at QuarterWindow, with lamps after that. A new part has to be inserted in the
        // matching group.
        if (key.first == CarPart::Shell) ModelKit::AddPart(*rig.Root, NameOf(key), mesh, PaintAndTrim(*mesh));
        else if (key.first <= CarPart::Door) AddPanel(*rig.Root, key, *mesh, shape);
        else if (key.first <= CarPart::QuarterWindow) AddWindow(rig, key, mesh);
        else AddLamp(rig, key, mesh);
    }
}
