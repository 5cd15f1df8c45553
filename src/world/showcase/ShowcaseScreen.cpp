/*
 * Puts two glass panels on one canvas: a menu at the top left and the key help at the bottom left.
 * The menu's rows are two buttons that name a scene to load and two switches for graphics
 * settings. The Menu component on the canvas is given both panels and the list of buttons, while
 * each switch sits on its own row.
 */
#include "world/showcase/ShowcaseScreen.h"

#include "engine/platform/Application.h"
#include "vehicles/showcase/Menu.h"
#include "vehicles/showcase/QualitySwitch.h"
#include "vehicles/showcase/TargetFrameSwitch.h"
#include "world/World.h"
#include "world/kit/UiKit.h"
#include "world/showcase/Showcase.h"

using namespace UiKit;
using namespace Zelvan;

namespace {

constexpr float MenuWidth = 290.f, RowHeight = 52.f;
// The panel's height is worked out from this, so it has to match the number of rows added below.
constexpr int MenuRows = 4;
constexpr const char* Help = "<b>WASD</b> walk or drive     <b>F</b> get in or out\n"
                             "<b>Space</b> hand brake     <b>Alt</b> boost     <b>R</b> reset\n"
                             "<b>L Q E X</b> lights     <b>T</b> trailer     <b>Esc</b> menu";

// Switch must be a component with a CurrentFpsText field. The label starts empty, its text being
// left to the switch.
template <class Switch> void AddSwitch(Component& menu, const char* name) {
    Image& row = AddPanel(menu, name, Sized(MenuWidth, RowHeight), Colors::Well, ControlRadius);
    row.Object().AddComponent<Switch>().CurrentFpsText = &AddLabel(row, "Label", "");
}

void AddSceneButton(Menu& menu, Component& rows, const Face& face, const char* scene) {
    menu.ButtonScenes.push_back(
        {&AddButton(rows, face.Label, face, Sized(MenuWidth, RowHeight)), {.SceneName = scene}});
}

} // namespace

void AddShowcaseScreen() {
    // The walking controls use order 0 and so lie beneath this screen.
    constexpr int AboveDrivingControls = 10;
    Canvas& screen = AddCanvas("Showcase screen", AboveDrivingControls);
    Menu& menu = screen.Object().AddComponent<Menu>();
    // A phone has no key that could bring a hidden menu back.
    menu.CanHideMainMenu = !Application::IsMobile();
    menu.CursorMode = CursorLock::Locked;

    // One gap around the column and one between rows: four rows of 52 need five gaps.
    const Vec2 size{MenuWidth + 2 * Gap, MenuRows * (RowHeight + Gap) + Gap};
    Image& panel = AddPanel(screen, "Showcase menu", At(TopLeft, {Margin, -Margin}, size), Colors::Glass);
    menu.MainParent = &panel.Object();
    RectTransform& rows = AddRect(panel, "Rows", Fill(Gap));
    MakeColumn(rows);
    AddSceneButton(menu, rows, {"Main menu", "home"}, FirstSceneName);
    AddSceneButton(menu, rows, {"Start again", "replay"}, ShowcaseSceneName);
    AddSwitch<QualitySwitch>(rows, "Quality");
    AddSwitch<TargetFrameSwitch>(rows, "Frame cap");

    Image& help = AddPanel(screen, "Key help", At(BottomLeft, {Margin, Margin}, {450.f, 100.f}), Colors::Glass);
    // The panel shares its corner with the walker's move stick and lies above it, so it must let
    // touches through.
    help.RaycastTarget = false;
    AddLabel(help, "Label", Help, Fill(18.f), {.Size = SmallSize, .Align = Alignment::MiddleLeft});
    menu.HelpTextGO = &help.Object();
}
