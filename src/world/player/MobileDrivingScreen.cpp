/*
 * Builds the touch controls for a driving player in code and hands their buttons to one MobileUI
 * component. Each steering scheme goes through AddScheme, which gives it its own set of pedals and
 * appends it to AllControls; the scheme's own function then adds only the part that steers. The
 * command drawer and the buttons for changing scheme and getting out belong to the screen itself,
 * so the schemes share them. Places are offsets from a screen corner or edge: x is negative when
 * moving in from the right, y when moving down from the top.
 */
#include "world/player/MobileDrivingScreen.h"

#include "vehicles/mobile/AccelerometerControls.h"
#include "vehicles/mobile/ButtonControls.h"
#include "vehicles/mobile/ButtonCustom.h"
#include "vehicles/mobile/MobileButtonsPanel.h"
#include "vehicles/mobile/MobileUI.h"
#include "vehicles/mobile/SteerWheelControls.h"
#include "vehicles/mobile/SteerWheelUI.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/PlayerController.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using namespace Zelvan;
using namespace Zelvan::UI;

namespace {

constexpr int CanvasOrder = -4; ///< Above the dashboard, below the map screen and its windows.
constexpr float PedalWidth = 132.f, GasHeight = 184.f, BrakeHeight = 132.f, LeverHeight = 88.f;
constexpr float SteerButtonSize = 144.f, WheelSize = 280.f;
constexpr int DrawerColumns = 6;
// Six columns by two rows hold the twelve commands of AddCommands, with one Gap before each cell
// and one after the last. A thirteenth command would need a third row here.
constexpr Vec2 DrawerSize{DrawerColumns * (TouchSize + Gap) + Gap, 2 * (TouchSize + Gap) + Gap};
constexpr Vec2 TabSize{120.f, 56.f};

/// A thumb-sized button with a large icon.
ButtonCustom* AddPad(Component& parent, const char* name, const char* icon, const Place& place,
                     Color ink = Colors::Ink) {
    // The lowest pads are the levers, 88 high, so an icon of 60 leaves 14 above and below it.
    constexpr float IconSize = 60.f;
    ButtonCustom& pad = AddButton<ButtonCustom>(parent, name, {.Style = ButtonStyle::Glass}, place);
    AddIcon(pad, icon, Sized(IconSize, IconSize), ink);
    pad.Tints.Highlighted = pad.Tints.Pressed = {2.6f, 2.6f, 2.6f};
    return &pad;
}

// Scheme must be a component type with the four pedal members set below, and a pointer to it must
// fit into AllControls. The pads are children of the scheme's own object, so no pedal is shared
// between schemes.
template <class Scheme> Scheme& AddScheme(MobileUI& screen, const char* name) {
    Scheme& scheme = AddRect(screen, name).Object().AddComponent<Scheme>();
    // Column 0 lies at the right edge, and column 1 is moved left by one pedal width and a Gap.
    // The lever over the gas starts at Margin + 184 + Gap, just clear of that pedal.
    const auto at = [](int column, float above, float height) {
        return At(BottomRight, {-Margin - float(column) * (PedalWidth + Gap), Margin + above}, {PedalWidth, height});
    };
    scheme.AccelerationBtn = AddPad(scheme, "Gas", "keyboard_double_arrow_up", at(0, 0.f, GasHeight), Colors::Success);
    scheme.BrakeReverseBtn =
        AddPad(scheme, "Brake", "keyboard_double_arrow_down", at(1, 0.f, BrakeHeight), Colors::Danger);
    scheme.BoostBtn = AddPad(scheme, "Boost", "bolt", at(0, GasHeight + Gap, LeverHeight), Colors::Accent);
    scheme.HandBrakeBtn = AddPad(scheme, "Hand brake", "local_parking", at(1, BrakeHeight + Gap, LeverHeight));
    screen.AllControls.push_back(&scheme);
    return scheme;
}

void AddButtonScheme(MobileUI& screen) {
    constexpr Vec2 Size{SteerButtonSize, SteerButtonSize};
    ButtonControls& scheme = AddScheme<ButtonControls>(screen, "Buttons");
    scheme.LeftSteerBtn = AddPad(scheme, "Steer left", "west", At(BottomLeft, {Margin, Margin}, Size));
    scheme.RightSteerBtn = AddPad(scheme, "Steer right", "east", At(BottomLeft, {Margin + Size.x + Gap, Margin}, Size));
}

void AddWheelScheme(MobileUI& screen) {
    // The hole in the ring is 280 * 0.76 = 212.8 wide. Inside is 2 more, so the spokes reach 1
    // unit over the rim at each end and no seam shows.
    constexpr float SpokeWidth = 30.f, RimShare = 0.24f, Inside = WheelSize * (1.f - RimShare) + 2.f;
    constexpr Color Leather = Color::Hex(0x1B212C);
    SteerWheelControls& scheme = AddScheme<SteerWheelControls>(screen, "Wheel");
    RectTransform& column =
        AddRect(scheme, "Steering column", At(BottomLeft, {Margin, Margin}, {WheelSize, WheelSize}));
    // Spokes, hub and mark are children of the rim and turn along with it, while the column keeps
    // the wheel's place.
    Image& rim = AddImage(column, "Steering wheel", RingSprite(RimShare), Fill(), Leather);
    // Touches must land on the rim, because SteerWheelUI sits on this same object.
    rim.RaycastTarget = true;
    AddPanel(rim, "Spokes", Sized(Inside, SpokeWidth), Leather, 0.f);
    // This spoke runs from the middle downwards: its centre is 214.8 / 4 = 53.7 down and its
    // length is 107.4.
    AddPanel(rim, "Lower spoke", At(Center, {0.f, -Inside / 4}, {SpokeWidth, Inside / 2}), Leather, 0.f);
    AddImage(rim, "Hub", CircleSprite(), Sized(92.f, 92.f), Colors::Surface);
    // The rim is 280 * 0.24 / 2 = 33.6 thick, so a mark of 31.6 set 1 down leaves 1 unit of
    // leather at either end.
    AddPanel(rim, "Top mark", At(Top, {0.f, -1.f}, {14.f, WheelSize * RimShare / 2 - 2.f}), Colors::Accent, 0.f);
    scheme.SteerWheelUI = &rim.Object().AddComponent<SteerWheelUI>();
    scheme.SteerWheelUI->MaxSteerWheelAngle = 120.f;
}

void AddTiltScheme(MobileUI& screen) {
    AccelerometerControls& scheme = AddScheme<AccelerometerControls>(screen, "Tilt");
    Image& hint = AddPanel(scheme, "Tilt hint", At(BottomLeft, {Margin, Margin}, {230.f, 64.f}), Colors::Glass);
    // The hint is only a picture and lets touches through.
    hint.RaycastTarget = false;
    AddIcon(hint, "screen_rotation", At(Left, {18.f, 0.f}, {36.f, 36.f}));
    AddLabel(hint, "Label", "Tilt to steer", Fill(54.f, 0.f, 0.f, 0.f));
}

void AddCommands(MobileUI& screen, Component& drawer) {
    RectTransform& grid = AddRect(drawer, "Commands", Fill(Gap));
    MakeGrid(grid, {TouchSize, TouchSize});
    const auto add = [&](const char* name, const char* icon) {
        return &AddButton(grid, name, {.Icon = icon}, Sized(TouchSize, TouchSize));
    };
    screen.SwitchLeftTurnSignalBtn = add("Left indicator", "turn_left");
    screen.SwitchAlarmBtn = add("Hazard lights", "warning");
    screen.SwitchRightTurnSignalBtn = add("Right indicator", "turn_right");
    screen.SwitchLightsBtn = add("Headlights", "highlight");
    screen.ConnectTrailerBtn = add("Couple trailer", "rv_hookup");
    screen.NextGearBtn = add("Gear up", "exposure_plus_1");
    screen.ResetCarBtn = add("Back on wheels", "flip_camera_android");
    screen.RestoreCarBtn = add("Mend car", "build");
    screen.ChangeViewBtn = add("Change view", "videocam");
    screen.SetNextCarBtn = add("Other car", "directions_car");
    screen.RestartSceneBtn = add("Start over", "replay");
    screen.PrevGearBtn = add("Gear down", "exposure_neg_1");
}

/// It hides above the screen, but for its tab.
void AddDrawer(MobileUI& screen) {
    // Shifted up by its own height, the drawer has its lower edge at the top of the screen. CloseY
    // repeats this value, so the two must change together.
    Image& drawer = AddPanel(screen, "Command drawer", At(TopRight, {-Margin, DrawerSize.y}, DrawerSize));
    AddCommands(screen, drawer);
    MobileButtonsPanel& panel = drawer.Object().AddComponent<MobileButtonsPanel>();
    panel.CloseY = DrawerSize.y;
    panel.OpenY = -Gap;
    // The tab hangs below the drawer's lower edge, which keeps it on the screen while the drawer
    // is shut. Both buttons take this one place.
    const Place tab = At(BottomRight, {0.f, -TabSize.y - Gap}, TabSize);
    panel.OpenButton = &AddButton(drawer, "Open commands", {"", "expand_more", ButtonStyle::Glass}, tab);
    panel.CloseButton = &AddButton(drawer, "Close commands", {"", "expand_less", ButtonStyle::Glass}, tab);
}

} // namespace

void AddMobileDrivingScreen(PlayerController& player, CarControllerInput& input) {
    MobileUI& screen =
        AddCanvas("Driving controls", CanvasOrder, &player.GetTransform()).Object().AddComponent<MobileUI>();
    screen.UserInput = &input;
    screen.PlayerController = &player;
    AddButtonScheme(screen);
    AddWheelScheme(screen);
    AddTiltScheme(screen);
    AddDrawer(screen);

    constexpr Vec2 Size{180.f, 60.f};
    // This clears the wheel by two Gaps, and the boost lever, which ends at Margin + 272 + Gap, by
    // a Gap and 8 units.
    constexpr float AboveThumbs = Margin + WheelSize + 2 * Gap;
    screen.SelectNextControl = &AddButton(screen, "Steering scheme", {"Buttons", "swap_horiz", ButtonStyle::Glass},
                                          At(BottomLeft, {Margin, AboveThumbs}, Size));
    // The label is a child of the button and starts as "Buttons", the scheme that was added first.
    // The search also finds it while it is inactive.
    screen.CurrentControlText = screen.SelectNextControl->GetComponentInChildren<Text>(Inactive::Include);
    screen.ExitFromCar = &AddButton(screen, "Get out", {"Get out", "directions_walk", ButtonStyle::Glass},
                                    At(BottomRight, {-Margin, AboveThumbs}, Size));
}
