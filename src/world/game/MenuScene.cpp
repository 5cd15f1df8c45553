/*
 * Builds the menu's backdrop, a yard with a car on a turntable, and then the menu itself. AddYard
 * joins the parts under one object, most of them generated as meshes on the spot. The screen is
 * made before the entry point, which takes a pointer to its tabs.
 */
#include "world/game/MenuScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "shell/menu/EntryPointMenu.h"
#include "shell/menu/MenuTabsHandler.h"
#include "shell/screen/Rotator.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"
#include "world/kit/Portraits.h"
#include "world/kit/UiKit.h"
#include "world/screens/MenuScreen.h"
#include "world/vehicles/Vehicles.h"

namespace {

constexpr std::string_view ShowCarId = "coupe";
constexpr float TableRadius = 3.f, TableHeight = 0.12f;
constexpr float WallDistance = 9.f;

void AddTurntable(SceneObject& yard) {
    // The rim is 0.22 wider than the disc and 0.02 lower, so it shows as a ring and the two top
    // faces do not flicker through each other.
    const auto rim = MeshBuilder().Cylinder({}, {0.f, TableHeight - 0.02f, 0.f}, TableRadius + 0.22f, 48).Build();
    ModelKit::AddPart(yard, "Rim", rim, {Materials::Hazard()});
    const auto disc =
        MeshBuilder().Tint(Palette::DarkSteel).Cylinder({}, {0.f, TableHeight, 0.f}, TableRadius, 48).Build();
    SceneObject& table = ModelKit::AddPart(yard, "Turntable", disc, {}, {}, {0.f, 205.f, 0.f});
    table.AddComponent<Rotator>();
    // As a child of the table the car turns with the Rotator. The template is dereferenced
    // unchecked, so ShowCarId must name a registered vehicle.
    Portraits::CopyModel(*Resources::LoadTemplate(VehicleTemplatePath(ShowCarId)), table)
        .GetTransform()
        .SetLocalPosition({0.f, TableHeight, 0.f});
}

void AddCrashWall(SceneObject& yard) {
    constexpr int blocks = 9;
    constexpr Vec3 block{3.f, 1.5f, 1.f};
    MeshBuilder wall;
    wall.Tint(Palette::Concrete);
    for (int i = 0; i < blocks; ++i)
        wall.BevelBox({(float(i) - 5.f) * (block.x + 0.08f), block.y / 2.f, WallDistance}, block, 0.06f);
    // Slot 1 takes the second material below. The stripe is centred on the wall's front face at 9
    // - 0.5 = 8.5, so half of its 0.04 depth stands out and stays visible.
    wall.Slot(1).Tint(Color::White).Box({-block.x, 1.f, WallDistance - block.z / 2.f}, {blocks * block.x, 0.4f, 0.04f});
    ModelKit::AddPart(yard, "Wall", wall.Build(), {Materials::Matte(), Materials::Hazard()});
}

void AddConesAndTrees(SceneObject& yard) {
    MeshBuilder props;
    for (const Vec3 at : {Vec3(3.9f, 0.f, 1.8f), Vec3(3.f, 0.f, 4.2f), Vec3(-3.4f, 0.f, 3.8f)}) {
        props.Place(at)
            .Tint(Palette::Orange)
            .Box({0.f, 0.02f, 0.f}, {0.44f, 0.04f, 0.44f})
            .Cone({}, {0.f, 0.7f, 0.f}, 0.17f, 0.03f);
        // The cone's radius is 0.11 at this height and 0.08 at the top of the band, so the white
        // band stands 0.005 clear of the orange.
        props.Tint(Palette::White).Cone({0.f, 0.3f, 0.f}, {0.f, 0.45f, 0.f}, 0.115f, 0.085f);
    }
    for (int i = 0; i < 22; ++i) {
        // Depends on the index alone, so the trees come out the same each time. It drives both
        // size and shade.
        const float vary = Math::PerlinNoise(float(i) * 1.7f, 0.3f);
        // Three staggered rows at z = 34, 41 and 48, with x running from -46 to 29.6.
        props.Place({-46.f + 3.6f * float(i), 0.f, 34.f + 7.f * float(i % 3)}, {}, Vec3::One * (0.6f + 0.7f * vary));
        props.Tint(Palette::Foliage.Shaded(0.8f + 0.4f * vary))
            .Cone({0.f, 0.5f, 0.f}, {0.f, 4.2f, 0.f}, 2.f, 0.3f, 7)
            .Cone({0.f, 3.f, 0.f}, {0.f, 6.5f, 0.f}, 1.4f, 0.f, 7);
    }
    // Place() without arguments undoes the last tree's position and scale. The grass starts at 509
    // - 500 = 9, the wall's distance, where the apron ends as well (-11 + 20).
    props.Place().Tint(Palette::Grass).Patch({0.f, 0.f, WallDistance + 500.f}, {2000.f, 1000.f});
    ModelKit::AddPart(yard, "Props", props.Build());
}

void AddYard() {
    ModelKit::AddDaylight();
    SceneObject& yard = SceneObject::Create("Yard");
    const auto apron = MeshBuilder().Patch({0.f, 0.f, WallDistance - 20.f}, {80.f, 40.f}).Build();
    ModelKit::AddPart(yard, "Apron", apron, {Materials::Concrete(Palette::Concrete)});
    AddTurntable(yard);
    AddCrashWall(yard);
    AddConesAndTrees(yard);
}

// It looks past the car, which so stands to the right of the home window.
void AddCamera() {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Tag = "MainCamera";
    camera.AddComponent<Camera>().FieldOfView = 36.f;
    camera.GetTransform().SetPosition({-1.f, 2.7f, -10.8f});
    camera.GetTransform().LookAt({-2.45f, 0.95f, 0.f});
}

} // namespace

void BuildMenuScene() {
    AddYard();
    AddCamera();
    UiKit::AddEventSystem();
    MenuTabsHandler& tabs = AddMenuScreen();
    SceneObject::Create("EntryPoint").AddComponent<EntryPointMenu>()._menuTabsHandler = &tabs;
}
