/*
 * Builds the crate, the barrel and the cone, which physics can push around. Each builder starts
 * with `MakeLoose` for the body and the item components, then adds the colliders that make it
 * solid, and last paints one mesh and shows it. `LooseItems` pairs the builders with their names
 * and builds nothing itself.
 */
#include "engine/physics/RigidBody.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemKit.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"

using namespace ItemKit;

namespace {

// The body is added first because the item keeps a pointer to it. It is returned so that a builder
// can adjust it further, as the cone does with its centre of mass.
RigidBody& MakeLoose(SceneObject& root, Vec3 footprint, float kilograms) {
    // Enough to bring a rolling barrel to rest.
    constexpr float drag = 0.05f, angularDrag = 0.6f;
    auto& body = root.AddComponent<RigidBody>();
    body.SetMass(kilograms);
    body.SetDrag(drag);
    body.SetAngularDrag(angularDrag);
    MakePlaceable<InventoryObject>(root, footprint)._rigidbody = &body;
    MakeSelectable<InteractableLooseObject>(root);
    return body;
}

void BuildCrate(SceneObject& root) {
    // `edge` is the middle line of a batten whose outer face is flush with the crate: (1.2 - 0.14)
    // / 2 = 0.53, and half a batten more gives 0.6.
    constexpr float side = 1.2f, batten = 0.14f, edge = (side - batten) / 2.f;
    constexpr Vec3 middle = Vec3::Up * (side / 2.f);
    MakeLoose(root, Vec3::One * side, 35.f);
    AddBox(root, middle, Vec3::One * side);

    MeshBuilder model;
    // The panels are 1.13 wide, so they lie 0.035 behind the outer faces of the battens.
    model.Tint(Palette::Wood).Box(middle, Vec3::One * (side - batten / 2.f));
    model.Tint(Palette::Wood.Shaded(0.72f));
    // Each quarter turn about the crate's middle draws one post, two rails and one diagonal, so no
    // post is drawn twice. The rails are two battens shorter than the side and end at the posts.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        model.Place(middle, {0.f, yaw, 0.f});
        model.Box({edge, 0.f, edge}, {batten, side, batten});
        for (float y : {-edge, edge}) model.Box({0.f, y, edge}, {side - 2.f * batten, batten, batten});
        model.Beam({-edge, -edge, edge}, {edge, edge, edge}, batten * 0.85f);
    }
    ModelKit::Show(root, model.Build("Crate"));
}

void BuildBarrel(SceneObject& root) {
    constexpr float radius = 0.4f, height = 1.15f;
    constexpr int sides = 14;
    MakeLoose(root, {2.f * radius, height, 2.f * radius}, 45.f);
    AddHull(root, MeshBuilder().Cylinder({}, Vec3::Up * height, radius, sides).Build());

    MeshBuilder model;
    // Heights are fractions of the barrel's height. The insets differ so that overlapping bands
    // don't share a surface: the body has radius 0.37, the white band 0.375 and the hoops 0.4.
    const auto band = [&](float from, float to, float inset) {
        model.Cylinder(Vec3::Up * (from * height), Vec3::Up * (to * height), radius - inset, sides);
    };
    model.Tint(Palette::Blue);
    band(0.01f, 0.99f, 0.03f);
    model.Tint(Palette::White);
    band(0.35f, 0.65f, 0.025f);
    model.Tint(Palette::Blue.Shaded(0.75f));
    for (float hoop : {0.f, 0.32f, 0.64f, 0.96f}) band(hoop, hoop + 0.04f, 0.f);
    model.Tint(Palette::Steel).Cylinder({0.2f, height, 0.f}, {0.2f, height + 0.02f, 0.f}, 0.06f, 6);
    ModelKit::Show(root, model.Build("Barrel"), {Materials::Paint()});
}

void BuildCone(SceneObject& root) {
    constexpr Vec3 base{0.56f, 0.06f, 0.56f};
    constexpr float height = 0.85f, footRadius = 0.21f, tipRadius = 0.04f;
    // A quarter of the height, 0.2125, is where a solid cone has its centre of mass.
    MakeLoose(root, base.WithY(height), 4.f).SetCenterOfMass(Vec3::Up * (height / 4.f));

    MeshBuilder model;
    model.Tint(Palette::Rubber).Box(Vec3::Up * (base.y / 2.f), base);
    // The copy is taken while the model holds just the base, so the hull gets a plain six-sided
    // cone and the model stays free for the coloured bands.
    AddHull(root, MeshBuilder(model).Cone({}, Vec3::Up * height, footRadius, tipRadius, 6).Build());
    constexpr float bandEdges[] = {0.f, 0.4f, 0.68f, 1.f};
    for (int i = 0; i < 3; ++i) {
        const float from = bandEdges[i], to = bandEdges[i + 1];
        model.Tint(i == 1 ? Palette::White : Palette::Orange);
        // Neighbouring bands take their radius from the same edge and so meet without a step: at
        // 0.4 both have 0.142.
        model.Cone(Vec3::Up * (from * height), Vec3::Up * (to * height), Math::Lerp(footRadius, tipRadius, from),
                   Math::Lerp(footRadius, tipRadius, to));
    }
    ModelKit::Show(root, model.Build("Cone"));
}

} // namespace

InventoryItems LooseItems() { return {{"crate", BuildCrate}, {"barrel", BuildBarrel}, {"cone", BuildCone}}; }
