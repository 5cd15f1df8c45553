/*
 * Lays out the rescue game in world coordinates and wires up its screen. BuildRescueLevel sets the
 * props of RescueProps on a course along z: start island, stepping stone, near bank, ferry, far
 * bank with the goal. The pieces know nothing of each other, so the numbers here must keep their
 * edges matched. Clouds and the game object with its notices follow last, and the camera is a
 * separate call.
 */
#include "world/rescue/RescueLevel.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/demo/rescue/BlocklingsGame.h"
#include "editor/demo/rescue/GameCameraFollow.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "world/figures/Figure.h"
#include "world/kit/ModelKit.h"
#include "world/kit/UiKit.h"
#include "world/rescue/RescueProps.h"

using namespace Quorvex::Blockling;
using namespace RescueProps;

namespace {

constexpr const char* Tip =
    "Bring everybody to the golden ring. The ferry crosses while somebody stands on a button.\n"
    "<b>WASD</b> walk     <b>Space</b> jump     <b>Enter</b> / <b>Backspace</b> switch character";

// The object gets no parent, so the position is in world space.
SceneObject& Piece(std::string name, Vec3 position) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.GetTransform().SetPosition(position);
    return root;
}

/// A label with its panel on the same object, since the game shows and hides that object.
Text& AddNotice(Component& screen, const char* name, const UiKit::Place& place, const UiKit::LabelStyle& style) {
    using namespace UiKit;
    Image& panel = AddPanel(screen, name, place, Colors::Glass);
    // Neither the panel nor its text takes presses, so a notice can lie over the scene without
    // blocking it.
    panel.RaycastTarget = false;
    Text& label = panel.Object().AddComponent<Text>();
    label.FontSize = style.Size;
    label.Bold = style.Bold;
    label.Color = style.Color;
    label.RaycastTarget = false;
    return label;
}

/// Far below the islands, and no part of what can be edited.
void AddClouds() {
    constexpr int Clouds = 26, PuffsEach = 4;
    // The fixed seed gives the same clouds on each run.
    RandomSource chance(3);
    MeshBuilder mesh;
    for (int cloud = 0; cloud < Clouds; ++cloud) {
        // The highest puff can reach about -30 + 1 + 2.2 * 1.2 = -26.4, while the deepest rock,
        // under the far bank, ends at -7.6.
        const Vec3 middle{chance.Range(-90.f, 90.f), chance.Range(-42.f, -30.f), chance.Range(-50.f, 150.f)};
        for (int puff = 0; puff < PuffsEach; ++puff)
            mesh.Ellipsoid(middle + Scale(chance.InsideUnitSphere(), {8.f, 1.f, 5.f}),
                           Vec3{5.f, 2.2f, 4.f} * chance.Range(0.6f, 1.2f), 7);
    }
    const auto look = Materials::Glowing(Color::Gray, Color::Hex(0xD0D6DE));
    ModelKit::Show(Piece("Clouds", {}), mesh.Build("Clouds"), {look}).CastShadows = false;
}

void AddGame() {
    using namespace UiKit;
    SceneObject& root = Piece("Rescue game", {});
    auto& game = root.AddComponent<BlocklingsGame>();
    auto& exposed = root.AddComponent<Quorvex::Vircom::ExposeToEditor>();
    exposed.BoundsType = Quorvex::Vircom::BoundsType::None;
    // Editing must not remove the game or make a second one.
    exposed.CanSelect = exposed.CanDelete = exposed.CanDuplicate = false;

    Canvas& screen = AddCanvas("Rescue screen", 0, &root.GetTransform());
    game.GameUI = &screen.Object();
    // The screen starts hidden, and the game keeps its object so that it can show it.
    game.GameUI->SetActive(false);
    game.TxtScore = &AddNotice(screen, "Score", At(TopLeft, {Margin, -Margin}, {260.f, TouchSize}),
                               {.Size = TitleSize, .Bold = true});
    game.TxtTip = &AddNotice(screen, "Tip", At(Bottom, {0.f, Margin}, {900.f, 76.f}), {.Size = SmallSize});
    game.TxtTip->Content = Tip;
    game.TxtCompleted = &AddNotice(screen, "Outcome", At(Center, {0.f, 120.f}, {700.f, 150.f}),
                                   {.Size = TitleSize, .Color = Colors::Accent, .Bold = true});
    // Same left margin as the score, one TouchSize and a Gap lower, so it sits right below that
    // notice.
    game.BtnReplay = &AddButton(screen, "Replay", {"Replay", "replay", ButtonStyle::Glass},
                                At(TopLeft, {Margin, -Margin - TouchSize - Gap}, {180.f, 60.f}));
}

} // namespace

void BuildRescueLevel() {
    // An island's origin is the middle of its top. This one spans z from -7 to 3 and the stepping
    // stone starts at 4, which leaves a jump of 1 metre.
    BuildIsland(Piece("Start island", {0.f, 0.f, -2.f}), {12.f, 10.f});
    BuildIsland(Piece("Stepping stone", {0.f, 0.f, 6.f}), {4.f, 4.f});
    BuildIsland(Piece("Near bank", {0.f, 0.f, 12.f}), {10.f, 8.f});
    // The line starts at the near bank's edge, 12 + 4 = 16, and its span of 13 ends at 29, where
    // the far bank begins (35 - 6). If either bank is moved or resized, both numbers must follow.
    BuildFerryLine(Piece("Ferry line", {0.f, 0.f, 16.f}), 13.f);
    BuildIsland(Piece("Far bank", {0.f, 0.f, 35.f}), {12.f, 12.f});
    BuildGoal(Piece("Goal", {0.f, 0.f, 37.5f}));
    BuildIsland(Piece("Islet", {-11.f, 1.5f, 20.f}), {4.f, 4.f});
    BuildIsland(Piece("Islet", {12.f, -2.f, 24.f}), {5.f, 4.f});
    // The first entry names Vec3, which settles the type of the bare braces after it. Each y is
    // the height of the island below the tree, so the last two stand at 1.5 and -2 on the islets.
    for (Vec3 place : {Vec3{-4.6f, 0.f, 1.4f},
                       {4.7f, 0.f, 1.f},
                       {-3.8f, 0.f, 13.5f},
                       {-4.4f, 0.f, 39.f},
                       {4.5f, 0.f, 39.4f},
                       {-4.6f, 0.f, 33.f},
                       {-11.f, 1.5f, 20.f},
                       {12.5f, -2.f, 24.f}})
        BuildTree(Piece("Tree", place));

    // A character's origin is at its feet, so y = 0 stands it on the grass.
    BuildCharacter(Piece("Ada", {0.f, 0.f, -2.f}), {Palette::Orange, Palette::White});
    BuildCharacter(Piece("Bo", {-2.5f, 0.f, -3.f}), {Palette::Blue, Palette::Yellow});
    BuildCharacter(Piece("Cy", {2.5f, 0.f, -3.f}), {Palette::Red, Palette::White});
    AddClouds();
    AddGame();
}

SceneObject& AddRescueCamera() {
    // This is 7.5 behind Ada's start at z = -2, the same as the follow distance below.
    SceneObject& object = Piece("Game camera", {0.f, 4.5f, -9.5f});
    // Switched off before it gets its components, so the camera and its follower are idle until
    // somebody activates the object.
    object.SetActive(false);
    object.Tag = "MainCamera";
    object.AddComponent<Camera>();
    auto& follow = object.AddComponent<GameCameraFollow>();
    follow.distance = 7.5f;
    follow.height = 3.6f;
    follow.rotationDamping = 3.f;
    return object;
}
