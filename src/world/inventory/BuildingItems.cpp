/*
 * Builds ramps, walls, gates, road pieces and the like, each by a function that fills an empty
 * root. A builder first makes the root placeable with a footprint, then adds colliders and meshes;
 * Show draws those whose slots match BuildingMaterials. Colliders are made apart from the drawn
 * shapes and are often simpler. Where a property moves or switches a part, its starting value has
 * to agree with how that part is built.
 */
#include <algorithm>

#include "content/customizers/EnableElementsCustomizer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemKit.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"

using namespace ItemKit;

namespace {

/// Every building has these material slots, in this order.
enum Slot { Body, Painted, Striped };

// The order must follow Slot, as the enum's value is the index into this list.
ModelKit::MaterialList BuildingMaterials() { return {Materials::Concrete(), Materials::Matte(), Materials::Hazard()}; }

/// How far markings float above their surface, so that the two never flicker.
constexpr float PaintLift = 0.015f;

MeshRenderer& Show(SceneObject& object, const MeshBuilder& model) {
    const std::shared_ptr<Mesh> mesh = model.Build(object.Name);
    // A mesh that stops at an early slot takes only the first materials. The gate uses all three
    // slots; the platform's posts use Body and Painted, so the striped one is cut off.
    ModelKit::MaterialList materials = BuildingMaterials();
    materials.resize(size_t(mesh->SubMeshCount()));
    return ModelKit::Show(object, mesh, materials);
}

void MakePlainBuilding(SceneObject& root, Vec3 footprint) {
    MakePlaceable<Code::Logic::Buildings::Building>(root, footprint);
    MakeSelectable<InteractableInventoryObject>(root);
}

Vec3 MiddleOf(Vec3 size) { return Vec3::Up * (size.y / 2.f); }

void AddChevron(MeshBuilder& model, float z, float halfWidth) {
    const float depth = halfWidth * 0.7f, stroke = halfWidth * 0.45f;
    for (float side : {-1.f, 1.f}) {
        MeshBuilder::Ring arm{{0.f, PaintLift, z + depth},
                              {0.f, PaintLift, z + depth + stroke},
                              {side * halfWidth, PaintLift, z + stroke},
                              {side * halfWidth, PaintLift, z}};
        // Mirroring an arm turns its winding round. Reversing the corners keeps the left arm
        // facing up like the right one.
        if (side < 0.f) std::ranges::reverse(arm);
        model.Polygon(arm);
    }
}

void BuildRamp(SceneObject& root, Vec3 size, Color surface) {
    constexpr float edgeWidth = 0.35f;
    MakePlainBuilding(root, size);
    MeshBuilder model;
    model.Tint(Palette::Concrete).Wedge(MiddleOf(size), size);
    // The hull is taken while the builder holds nothing but the wedge, so the markings added below
    // do not become part of the collision shape.
    AddHull(root, model.Build());

    // The slope is the hypotenuse: for the small ramp, 2 high and 9 long, it is 9.22, at 12.5
    // degrees.
    const float slope = Vec2{size.y, size.z}.Length();
    // The slope's middle is also the middle of the box, so shapes placed from here on can use flat
    // coordinates, with z running up the ramp.
    model.Place(MiddleOf(size), {-std::atan2(size.y, size.z) * Math::RadToDeg, 0.f, 0.f});
    // Half the lift for the coloured surface keeps it above the concrete and below the chevrons,
    // which get the full lift.
    model.Slot(Painted).Tint(surface).Patch(Vec3::Up * (PaintLift / 2.f), {size.x - 2.f * edgeWidth, slope});
    model.Tint(Palette::RoadPaint);
    for (float share : {-0.36f, -0.08f, 0.2f}) AddChevron(model, share * slope, size.x * 0.22f);
    model.Slot(Striped).Tint(Color::White);
    for (float side : {-1.f, 1.f}) model.Patch({side * (size.x - edgeWidth) / 2.f, PaintLift, 0.f}, {edgeWidth, slope});
    Show(root, model);
}

void BuildWall(SceneObject& root) {
    constexpr Vec3 size{8.f, 3.f, 1.f};
    constexpr float plinth = 0.4f, cap = 0.15f;
    MakeCustomizable(root, size);
    AddBox(root, MiddleOf(size), size);
    MeshBuilder model;
    // The body is 0.1 shorter and thinner than the wall, so plinth and cap stand out by 0.05. It
    // spans 0.075 to 2.925 in height, and so ends inside both.
    model.Box(MiddleOf(size), size - Vec3{0.1f, cap, 0.1f});
    model.Slot(Painted).Tint(Palette::Concrete).Box(Vec3::Up * (size.y - cap / 2.f), size.WithY(cap));
    model.Slot(Striped).Tint(Color::White).Box(Vec3::Up * (plinth / 2.f), size.WithY(plinth));
    AddColorProperty(root, Show(root, model), ColorType::Red);
}

void BuildBlock(SceneObject& root) {
    constexpr Vec3 size{4.f, 2.f, 4.f};
    MakeCustomizable(root, size);
    AddBox(root, MiddleOf(size), size);
    AddColorProperty(root, Show(root, MeshBuilder().BevelBox(MiddleOf(size), size, 0.08f)), ColorType::Blue);
}

/// A deck that slides on four posts. The property is the height of its top.
void BuildPlatform(SceneObject& root) {
    constexpr Vec3 deckSize{8.f, 0.4f, 8.f}, postSize{0.4f, 6.f, 0.4f};
    constexpr float startHeight = 2.f, rim = 0.35f;
    // The posts stand beside the deck, so the footprint is wider by one post on each side: 8.8 by
    // 8, and 6 high.
    MakeCustomizable(root, deckSize.WithY(postSize.y) + Vec3{2.f * postSize.x, 0.f, 0.f});

    MeshBuilder posts;
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        // With its middle 4.2 from the centre, a post has its inner face at 4, exactly the deck's
        // edge, which leaves the deck free to slide.
        const Vec3 foot{corner.x * (deckSize.x + postSize.x) / 2.f, 0.f, corner.y * (deckSize.z / 2.f - 0.6f)};
        posts.Slot(Body).Tint(Palette::DarkConcrete).Box(foot + Vec3::Up * 0.1f, {0.7f, 0.2f, 0.9f});
        posts.Slot(Painted).Tint(Palette::Orange).Box(foot + MiddleOf(postSize), postSize);
        AddBox(root, foot + MiddleOf(postSize), postSize);
    }
    Show(root, posts);

    SceneObject& deck = root.CreateChild("Deck");
    deck.GetTransform().SetLocalPosition(Vec3::Up * startHeight);
    // The deck's origin is its top, so the plate hangs below it and the slider's value is the
    // height one drives on.
    AddBox(deck, -MiddleOf(deckSize), deckSize);
    MeshBuilder plate;
    plate.Tint(Palette::Steel).Patch(Vec3::Up * PaintLift, deckSize.XZ() - Vec2::One * (2.f * rim));
    plate.Slot(Striped).Tint(Color::White).Box(-MiddleOf(deckSize), deckSize);
    Show(deck, plate);
    // At 0.4, the deck's own thickness, it rests on the ground; at 6 its top is level with the
    // posts. The start must equal the position set above.
    AddSliderProperty(root, ObjectPropertyType::ElementPos_Y, deckSize.y, postSize.y, startHeight);
    MoveWithProperty(root, ObjectPropertyType::ElementPos_Y, deck);
}

/// A post with an arm that reaches over the lane, in the direction `inwards`. The thinner arm slides into the other.
SceneObject& AddGateHalf(SceneObject& root, std::string name, float x, float inwards, float armThickness) {
    constexpr Vec3 postSize{0.8f, 4.8f, 0.8f}, footSize{1.2f, 1.2f, 1.2f};
    const Vec3 armSize{3.f, armThickness, armThickness};
    const Vec3 armCenter{inwards * armSize.x / 2.f, postSize.y - 0.45f, 0.f};
    SceneObject& half = root.CreateChild(std::move(name));
    half.GetTransform().SetLocalPosition(Vec3::Right * x);
    AddBox(half, MiddleOf(footSize), footSize);
    AddBox(half, MiddleOf(postSize), postSize);
    AddBox(half, armCenter, armSize);
    MeshBuilder model;
    model.Tint(Palette::Concrete).BevelBox(MiddleOf(postSize), postSize, 0.06f);
    model.Slot(Painted).Tint(Palette::Red).Box(armCenter, armSize);
    model.Slot(Striped).Tint(Color::White).Box(MiddleOf(footSize), footSize);
    Show(half, model);
    return half;
}

void BuildGate(SceneObject& root) {
    constexpr float halfSpan = 2.6f;
    MakeCustomizable(root, {2.f * halfSpan + 1.2f, 4.8f, 1.2f});
    AddGateHalf(root, "Fixed half", -halfSpan, 1.f, 0.6f);
    SceneObject& moving = AddGateHalf(root, "Moving half", halfSpan, -1.f, 0.42f);
    // At 2.6 the moving arm ends at -0.4 and the fixed one at 0.4, so they overlap by 0.8. At 0.3
    // the tip is at -2.7, inside the fixed post; beyond 3.4 the arms come apart.
    AddSliderProperty(root, ObjectPropertyType::ElementPos_X, 0.3f, 6.f, halfSpan);
    AddSliderProperty(root, ObjectPropertyType::ElementPos_Z, -6.f, 6.f, 0.f);
    MoveWithProperty(root, ObjectPropertyType::ElementPos_X, moving);
    MoveWithProperty(root, ObjectPropertyType::ElementPos_Z, moving);
}

void BuildPillar(SceneObject& root) {
    constexpr float radius = 0.6f, height = 5.f, guardHeight = 1.3f;
    MakePlainBuilding(root, {2.f * radius, height, 2.f * radius});
    // One plain cylinder at full radius, while the shaft between guard and cap is drawn 0.06
    // thinner.
    AddHull(root, MeshBuilder().Cylinder({}, Vec3::Up * height, radius).Build());
    MeshBuilder model;
    model.Tint(Palette::Concrete).Cylinder(Vec3::Up * guardHeight, Vec3::Up * (height - 0.25f), radius - 0.06f);
    model.Slot(Painted).Tint(Palette::DarkConcrete).Cylinder(Vec3::Up * (height - 0.25f), Vec3::Up * height, radius);
    model.Slot(Striped).Tint(Color::White).Cylinder({}, Vec3::Up * guardHeight, radius);
    Show(root, model);
}

SceneObject& AddBarriers(SceneObject& root, Vec3 roadSize) {
    constexpr int segments = 4;
    constexpr float foot = 0.25f, top = 0.1f, height = 0.9f;
    const float length = roadSize.z / segments;
    SceneObject& barriers = root.CreateChild("Barriers");
    MeshBuilder model;
    for (float side : {-1.f, 1.f}) {
        const float x = side * (roadSize.x / 2.f - foot);
        // One box per side, not one per segment, leaves no joints for a car to catch on.
        AddBox(barriers, {x, height / 2.f, 0.f}, {2.f * foot, height, roadSize.z});
        for (int i = 0; i < segments; ++i) {
            model.Place({x, 0.f, float(i) * length - roadSize.z / 2.f}).Tint(i % 2 ? Palette::White : Palette::Red);
            model.Extrude({{-foot, 0.f, 0.f}, {-top, height, 0.f}, {top, height, 0.f}, {foot, 0.f, 0.f}},
                          Vec3::Forward * length);
        }
    }
    ModelKit::Show(barriers, model.Build("Barriers"));
    return barriers;
}

void BuildRoad(SceneObject& root) {
    constexpr Vec3 size{9.f, 0.1f, 12.f};
    constexpr float line = 0.18f, dash = 2.f;
    // Its one property has no control, so it opens no popup.
    MakePlaceable<CustomizableBuilding>(root, size.WithY(0.9f));
    MakeSelectable<InteractableInventoryObject>(root);
    AddBox(root, MiddleOf(size), size);
    MeshBuilder model;
    model.Tint(Palette::Asphalt).Box(MiddleOf(size), size).Tint(Palette::RoadPaint);
    const float y = size.y + PaintLift;
    for (float side : {-1.f, 1.f}) model.Patch({side * (size.x / 2.f - 0.85f), y, 0.f}, {line, size.z});
    // Dashes of 2 at -4, 0 and 4 leave 2 between them and 1 at each end, so the rhythm carries on
    // when roads lie end to end.
    for (float z : {-2.f * dash, 0.f, 2.f * dash}) model.Patch({0.f, y, z}, {line, dash});
    ModelKit::Show(root, model.Build("Road"));

    auto& hasBarriers = root.AddComponent<ObjectBoolProperty>();
    hasBarriers.ObjectPropertyType = ObjectPropertyType::EnableElements;
    hasBarriers.Current = true;
    // The barriers' boxes and mesh are on one child, so switching it takes away both the look and
    // the collision.
    root.AddComponent<EnableElementsCustomizer>()._elements = {&AddBarriers(root, size)};
}

void BuildSpeedBump(SceneObject& root) {
    constexpr Vec3 size{6.f, 0.16f, 1.2f};
    constexpr int stripes = 9;
    constexpr float half = size.z / 2.f, stripe = size.x / stripes;
    // The cross-section lies in the y-z plane and is convex, so the hull below follows it exactly.
    const MeshBuilder::Ring hump{
        {0.f, 0.f, -half},          {0.f, size.y * 0.7f, -half * 0.55f}, {0.f, size.y, -half * 0.2f},
        {0.f, size.y, half * 0.2f}, {0.f, size.y * 0.7f, half * 0.55f},  {0.f, 0.f, half}};
    MakePlainBuilding(root, size);
    AddHull(root, MeshBuilder().Place(Vec3::Left * (size.x / 2.f)).Extrude(hump, Vec3::Right * size.x).Build());
    MeshBuilder model;
    // Stripes need a tint each, hence nine extrusions of 0.667 from -3 to 3. The odd count makes
    // both ends yellow.
    for (int i = 0; i < stripes; ++i) {
        model.Tint(i % 2 ? Palette::HazardBlack : Palette::HazardYellow);
        model.Place(Vec3::Right * (float(i) * stripe - size.x / 2.f)).Extrude(hump, Vec3::Right * stripe);
    }
    ModelKit::Show(root, model.Build("Speed bump"));
}

void BuildSmallRamp(SceneObject& root) { BuildRamp(root, {5.f, 2.f, 9.f}, Palette::Blue); }

void BuildLargeRamp(SceneObject& root) { BuildRamp(root, {8.f, 5.f, 18.f}, Palette::Red); }

} // namespace

InventoryItems BuildingItems() {
    constexpr float showingTheSlope = 90.f;
    return {
        {"ramp", BuildSmallRamp, showingTheSlope},
        {"large_ramp", BuildLargeRamp, showingTheSlope},
        {"wall", BuildWall},
        {"block", BuildBlock},
        {"platform", BuildPlatform},
        {"gate", BuildGate},
        {"pillar", BuildPillar},
        {"road", BuildRoad},
        {"speed_bump", BuildSpeedBump},
    };
}
