/*
 * Builds the parts that steer and aim the edit view: an unseen drag area, a joystick and a
 * crosshair. The first two get separate canvases, the joystick's with the higher order, since the
 * drag area covers its corner too. The crosshair has one builder, used both for direct placing and
 * as a registered template.
 */
#include "world/screens/MapControls.h"

#include "shell/assets/AssetPath.h"
#include "shell/config/LayersData.h"
#include "shell/input/joystick/DynamicJoystick.h"
#include "shell/windows/Crosshair.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using Code::UI::Elements::Crosshair;

namespace {

constexpr int CameraControlOrder = -20, JoystickOrder = -10;
constexpr float JoystickAreaSize = 260.f, RingSize = 170.f, KnobSize = 76.f;

Crosshair& MakeCrosshair(RectTransform& root) {
    // The size is set here rather than by the caller, because a template's root arrives without
    // one.
    Put(root, Sized(30.f, 30.f));
    // A dark rim keeps it visible against the sky and pale concrete.
    AddImage(root, "Rim", RingSprite(0.36f), Fill(-1.5f), Colors::Shade);
    AddImage(root, "Ring", RingSprite(0.2f), Fill());
    AddImage(root, "Dot", CircleSprite(), Sized(5.f, 5.f));
    return root.Object().AddComponent<Crosshair>();
}

} // namespace

SceneObject& AddCameraControlArea() {
    Canvas& canvas = AddCanvas("CameraControl", CameraControlOrder);
    AddShade(canvas, "CameraControlArea", Color::Clear);
    // This must follow AddShade, so that the recursion reaches the shade as well as the canvas.
    canvas.Object().SetLayerRecursively(LayersData::CameraControl);
    return canvas.Object();
}

DynamicJoystick& AddFlightJoystick() {
    Canvas& canvas = AddCanvas("JoystickScreen", JoystickOrder);
    // The clear area is 260 units wide against 170 for the ring, so a thumb may land well beside
    // the ring.
    Image& area = AddPanel(canvas, "Joystick", At(BottomLeft, {}, Vec2::One * JoystickAreaSize), Color::Clear, 0.f);
    // The ring is hidden at rest, so this shows where to put the thumb.
    Image& pad = AddImage(area, "Pad", CircleSprite(), Sized(RingSize, RingSize), Colors::Glass.WithAlpha(0.4f));
    AddIcon(pad, "open_with", Sized(64.f, 64.f), Colors::Ink.WithAlpha(0.75f));

    auto& joystick = area.Object().AddComponent<DynamicJoystick>();
    joystick.background =
        &AddImage(area, "Ring", RingSprite(0.05f), Sized(RingSize, RingSize), Colors::Ink.WithAlpha(0.8f)).GetRect();
    // The knob is a child of the ring, so it moves along when the ring is moved.
    joystick.handle =
        &AddImage(*joystick.background, "Knob", CircleSprite(), Sized(KnobSize, KnobSize), Colors::Accent).GetRect();
    return joystick;
}

Crosshair& AddCrosshair(Component& parent) { return MakeCrosshair(AddRect(parent, "Crosshair")); }

void RegisterCrosshair() {
    RegisterTemplate(Code::Infrastructure::AssetManagement::AssetPath::CrosshairPath, MakeCrosshair);
}
