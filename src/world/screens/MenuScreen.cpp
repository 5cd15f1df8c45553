/*
 * Builds the main menu from one table of modes: each row yields a button in the home window and a
 * page of map cards. The handler on the canvas collects both lists, along with the popup for a map
 * that fails to open. The pages start hidden and are created after the home window, with the popup
 * last, so that each lies over what came before. Map cards are not made here but come from a
 * registered template that fills an empty root.
 */
#include "world/screens/MenuScreen.h"

#include "engine/ui/ScrollView.h"
#include "shell/assets/AssetPath.h"
#include "shell/menu/MenuTabButton.h"
#include "shell/menu/MenuTabsHandler.h"
#include "shell/menu/SandboxTab.h"
#include "shell/screen/ScalingPopup.h"
#include "world/kit/UiKit.h"
#include "world/screens/Dialog.h"
#include "world/screens/Logo.h"

using namespace UiKit;
using Code::UI::ScalingPopup;
using Code::UI::Menu::MapButton;
using Code::UI::Menu::SandboxTab;

namespace {

// Ties a tab to the kind of map it opens and to the texts and icon shown for it.
struct Mode {
    MenuTabType Tab;
    MapModeType Opens;
    const char *Title, *Icon, *Blurb;
};

// The order here is the order of the buttons and of the tabs, so both of the handler's lists match
// index by index.
constexpr Mode Modes[] = {
    {MenuTabType::Sandbox, MapModeType::Sandbox, "Sandbox", "directions_car", "Drive, crash and repair"},
    {MenuTabType::MapEditor, MapModeType::MapEditor, "Map editor", "construction", "Build and save your own maps"},
    {MenuTabType::Scenarios, MapModeType::Scenarios, "Scenarios", "movie", "Stage a crash with bots and traps"},
};

constexpr float Edge = 48.f;
constexpr float HomeWidth = 536.f;
constexpr Vec2 ModeButtonSize{440.f, 112.f};
constexpr float HeaderHeight = 132.f;
constexpr float CardPadding = 8.f, CardGap = 16.f;
constexpr Vec2 PreviewSize{352.f, 176.f};
// A card is 368 by 248: the preview with 8 units on either side, and 72 units of height beyond it,
// of which 8 lie above the preview and 64 below.
constexpr Vec2 CardSize{PreviewSize.x + 2.f * CardPadding, PreviewSize.y + 72.f};

// Turns an existing object into a button instead of creating one, so it also works on a template's
// root. The panel becomes the target graphic, the one that shows the button's states.
Button& MakeCard(Component& target, Color color = Colors::Surface) {
    Button& button = target.Object().AddComponent<Button>();
    button.TargetGraphic = &MakePanel(target, color, ControlRadius);
    return button;
}

MenuTabButton& AddModeButton(Component& list, const Mode& mode) {
    Button& button = MakeCard(AddRect(list, EnumName(mode.Tab) + "Button", Sized(ModeButtonSize.x, ModeButtonSize.y)));
    Image& badge = AddPanel(button, "Badge", At(Left, {16.f, 0.f}, {80.f, 80.f}), Colors::Accent, ControlRadius);
    AddIcon(badge, mode.Icon, Fill(14.f), Colors::OnAccent);
    // Of the 112 units of height, the title takes 18 to 62 and the blurb 62 to 92, so they meet
    // without overlapping; both start to the right of the badge, which ends at 96.
    AddLabel(button, "Title", mode.Title, Fill(114.f, 0.f, 18.f, 50.f),
             {.Size = TitleSize, .Align = Alignment::MiddleLeft, .Bold = true});
    AddLabel(button, "Blurb", mode.Blurb, Fill(114.f, 0.f, 62.f, 20.f),
             {.Size = SmallSize, .Align = Alignment::MiddleLeft, .Color = Colors::Muted});

    auto& tabButton = button.Object().AddComponent<MenuTabButton>();
    tabButton._button = &button;
    tabButton._tabType = mode.Tab;
    return tabButton;
}

void AddHomeWindow(MenuTabsHandler& handler) {
    // The anchors are the two ends of the left edge, so the zero height means as tall as the
    // parent, while the width stays fixed.
    Image& home = AddPanel(handler, "Home", {BottomLeft, TopLeft, Left, {}, {HomeWidth, 0.f}}, Colors::Panel, 0.f);
    handler._homeWindow = &home.Object();
    AddLogo(home, Center, {0.f, 226.f});
    // Three buttons of 112 with two gaps of 16 need 368 of the 400 units; a fourth mode would need
    // 496.
    RectTransform& list = AddRect(home, "Modes", At(Center, {0.f, -86.f}, {ModeButtonSize.x, 400.f}));
    MakeColumn(list, CardGap, Alignment::MiddleCenter);
    for (const Mode& mode : Modes) handler._menuTabButtons.push_back(&AddModeButton(list, mode));
}

Button& AddNewMapCard(Component& grid) {
    // No size is given, because the grid sets it.
    Button& card = MakeCard(AddRect(grid, "NewMap"), Colors::Surface.WithAlpha(0.45f));
    AddFrame(card, "Frame", Colors::Surface);
    AddIcon(card, "add_circle", At(Center, {0.f, 26.f}, {84.f, 84.f}), Colors::Accent);
    AddLabel(card, "Label", "BUILD A NEW MAP", At(Center, {0.f, -48.f}, {CardSize.x, 40.f}), {.Bold = true});
    return card;
}

MenuTab& AddTab(Component& screen, const Mode& mode) {
    SceneObject& page = AddShade(screen, EnumName(mode.Tab) + "Tab", Colors::Panel).Object();
    // Every page starts inactive, which leaves the home window in view.
    page.SetActive(false);
    // The sandbox page gets the derived type; the rest of the function treats both as a MenuTab
    // until the cast below.
    MenuTab& tab = mode.Tab == MenuTabType::Sandbox ? page.AddComponent<SandboxTab>() : page.AddComponent<MenuTab>();
    tab._tabType = mode.Tab;
    tab._mapModeType = mode.Opens;

    RectTransform& header = AddRect(tab, "Header", TopStrip(TouchSize, 32.f, Edge + CardPadding));
    tab._closeButton = &AddButton(header, "Back", {.Icon = "arrow_back"}, At(Left, {}, {TouchSize, TouchSize}));
    constexpr float titleStart = TouchSize + Margin;
    AddLabel(header, "Title", mode.Title, Fill(titleStart, 0.f, 0.f, 28.f),
             {.Size = TitleSize, .Align = Alignment::MiddleLeft, .Bold = true});
    AddLabel(header, "Prompt", "Choose a map", Fill(titleStart, 0.f, 44.f, 0.f),
             {.Size = SmallSize, .Align = Alignment::MiddleLeft, .Color = Colors::Muted});

    RectTransform& cards =
        *AddScrollView(tab, "Maps", Fill(Edge - CardGap, Edge - CardGap, HeaderHeight, Margin)).Content;
    GridLayout& grid = MakeGrid(cards, CardSize, CardGap);
    grid.ChildAlignment = Alignment::UpperCenter;
    // The content grows with its rows, which the scroll view needs in order to reach the lower
    // ones.
    grid.FitHeight = true;
    tab._mapsContainer = &cards;

    // The cast gives null for the other tabs, so only the sandbox gets this card. It shares the
    // container with the map cards, and its transform is kept so that it can be held in last
    // place.
    if (auto* sandbox = dynamic_cast<SandboxTab*>(&tab)) {
        sandbox->_addNewMapButton = &AddNewMapCard(cards);
        sandbox->_lastElement = &sandbox->_addNewMapButton->GetTransform();
    }
    return tab;
}

void BuildMapButton(RectTransform& root) {
    auto& card = root.Object().AddComponent<MapButton>();
    card._button = &MakeCard(root);
    Image& well = AddPanel(root, "Well", At(Top, {0.f, -CardPadding}, PreviewSize), Colors::Well, 0.f);
    // Added before the preview, so the icon lies behind it and a picture covers it.
    AddIcon(well, "map", Sized(64.f, 64.f), Colors::Surface);
    card._mapPreview = &AddImage(well, "Preview", nullptr, Fill());

    // The arrow takes 40 units and stands 14 from the edge, so a long name ends 10 units short of
    // it.
    constexpr float playRoom = 64.f;
    Text& name = AddLabel(root, "Name", "", Fill(20.f, playRoom, PreviewSize.y + CardPadding, 0.f),
                          {.Align = Alignment::MiddleLeft, .Bold = true, .Overflow = TextOverflow::Ellipsis});
    // Players type these names, and a tag in one is just text.
    name.RichText = false;
    card._mapNameText = {&name};
    AddIcon(root, "play_arrow", At(BottomRight, {-14.f, 12.f}, {40.f, 40.f}), Colors::Accent);
}

void AddMapNotOpenedPopup(MenuTabsHandler& handler) {
    auto& popup = AddRect(handler, "MapNotOpenedPopup").Object().AddComponent<ScalingPopup>();
    // The message starts empty; the handler keeps the text object so that it can fill it in later.
    const Dialog::Note note = Dialog::AddNoteTo(popup, "The map was not opened", "");
    // It names a map, and a tag in a name is just text.
    note.Message.RichText = false;
    handler._mapNotOpenedPopup = &popup;
    handler._mapNotOpenedMessage = &note.Message;
    handler._closeMapNotOpenedButton = &note.Ok;
}

} // namespace

MenuTabsHandler& AddMenuScreen() {
    auto& handler = AddCanvas("MenuScreen").Object().AddComponent<MenuTabsHandler>();
    AddHomeWindow(handler);
    for (const Mode& mode : Modes) handler._menuTabs.push_back(&AddTab(handler, mode));
    AddMapNotOpenedPopup(handler);
    return handler;
}

void RegisterMapButton() {
    RegisterTemplate(Code::Infrastructure::AssetManagement::AssetPath::MenuMapButtonPath, BuildMapButton);
}
