/*
 * Builds the player on foot: a capsule that moves, a transform for the eyes, and a figure whose
 * legs follow the capsule. The input sits on a separate object, together with the canvases for the
 * sight dot and the touch controls. The root is at the capsule's middle while the caller gives the
 * place of the feet, so whatever is measured from the ground has half a figure's height taken off.
 */
#include "world/showcase/Walker.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "vehicles/character/CharacterInput.h"
#include "vehicles/character/MobileStickUI.h"
#include "vehicles/character/SimpleCharacterController.h"
#include "vehicles/mobile/ButtonCustom.h"
#include "world/figures/Figure.h"
#include "world/kit/Palette.h"
#include "world/kit/UiKit.h"
#include "world/showcase/WalkerGait.h"

using namespace UiKit;
using namespace Zelvan;

namespace {

constexpr float StickSize = 260.f, KnobSize = 104.f;
constexpr float EyeHeight = 1.55f; ///< Metres.
/// Degrees down. A level gaze passes over the roof of a low car, which then could not be boarded.
constexpr float FirstGlance = 10.f;

MobileStickUI* AddStick(Component& screen, const char* name, const char* icon, Vec2 corner) {
    // Points from the corner into the screen: right from the bottom left, left from the bottom
    // right. Any other corner counts as a right-hand one.
    const Vec2 offset{corner == BottomLeft ? 2 * Margin : -2 * Margin, 2 * Margin};
    Image& base = AddImage(screen, name, CircleSprite(), At(corner, offset, {StickSize, StickSize}), Colors::Glass);
    base.RaycastTarget = true;
    MobileStickUI& stick = base.Object().AddComponent<MobileStickUI>();
    stick.StickIcon = &AddImage(base, "Knob", CircleSprite(), Sized(KnobSize, KnobSize), Colors::Surface);
    // An inset of 26 on each side leaves 52 of the knob's 104 for the icon.
    AddIcon(*stick.StickIcon, icon, Fill(KnobSize / 4));
    stick.MaxRadius = 100.f;
    stick.DeadZone = 10.f;
    return &stick;
}

// An object of its own, so that it can outlast the walker's being switched off.
CharacterInput& AddInput() {
    CharacterInput& input = SceneObject::Create("Walker input").AddComponent<CharacterInput>();
    AddImage(AddCanvas("Sight", 0, &input.GetTransform()), "Dot", CircleSprite(), Sized(6.f, 6.f));
    Canvas& screen = AddCanvas("Walking controls", 0, &input.GetTransform());
    // Only the canvas with the controls is handed over, so hiding it leaves the sight dot alone.
    input.PfrentForUI = &screen.Object();
    input.MoveStick = AddStick(screen, "Move stick", "directions_walk", BottomLeft);
    input.ViewStick = AddStick(screen, "View stick", "visibility", BottomRight);
    input.MobileViewMultiplier = 3.f;
    input.EntrerInCarBtn =
        &AddButton<ButtonCustom>(screen, "Get in", {"Get in", "directions_car", ButtonStyle::Primary},
                                 At(Bottom, {0.f, 2 * Margin}, {200.f, TouchSize}));
    return input;
}

} // namespace

void AddWalker(Vec3 feet) {
    const Vec3 toMiddle = Vec3::Up * (FigureHeight / 2);
    SceneObject& root = SceneObject::Create("Walker");
    root.SetLayer(Layers::IgnoreRaycast);
    root.GetTransform().SetPosition(feet + toMiddle);
    CharacterController& capsule = root.AddComponent<CharacterController>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(FigureHeight);

    SimpleCharacterController& walker = root.AddComponent<SimpleCharacterController>();
    walker.Input = &AddInput();
    // WalkerGait divides by the same constant, so full speed here is a full run there.
    walker.MaxSpeed = FigureRunSpeed;
    walker.CameraVerticlaAngle = FirstGlance;
    walker.CameraParent = &root.CreateChild("Eyes").GetTransform();
    // For a figure 1.8 m tall this would be 1.55 - 0.9 = 0.65 m above the root, which is 1.55 m
    // above the ground.
    walker.CameraParent->SetLocalPosition(Vec3::Up * EyeHeight - toMiddle);

    // It stands behind the eyes, so that the player sees its shadow and its feet, but not the inside of its helmet.
    SceneObject& body = root.CreateChild("Figure");
    body.GetTransform().SetLocalPosition(Vec3::Back * 0.3f - toMiddle);
    WalkerGait& gait = body.AddComponent<WalkerGait>();
    // The gait follows the capsule's own velocity and not the keys or sticks.
    gait.Walker = &capsule;
    gait.Figure = &BuildFigure(body, {Palette::Orange, Palette::White});
}
