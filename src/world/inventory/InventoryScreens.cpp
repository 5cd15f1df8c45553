/*
 * Builds the inventory's window, its cells and the bar of action buttons from UI parts, and fills
 * the fields through which their components reach those parts. The window and the cell are
 * registered as templates under their paths, while AddInventoryActions builds the bar straight
 * into a parent. Siblings are drawn in the order they are added, so backgrounds come first and the
 * cell's frame last. Icons are looked up by the child name Icon, so these buttons need a face with
 * an icon.
 */
#include "content/inventory/InventoryActionsUI.h"
#include "content/inventory/InventoryItemUI.h"
#include "content/inventory/InventoryTabButton.h"
#include "content/inventory/InventoryWindow.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/assets/AssetPath.h"
#include "shell/screen/ButtonExtended.h"
#include "world/inventory/BuildingScreens.h"
#include "world/kit/UiKit.h"

using namespace UiKit;
using namespace Code::UI::Windows::Inventory;

namespace {

/// On a 16:9 screen the strip ends in the middle of a cell, which shows that it scrolls.
constexpr Vec2 CellSize{116.f, 140.f};
// Inside the gaps 4 more than a cell's height remain, which the cells' scroll view leaves free at
// its bottom.
constexpr float StripTop = 16.f, StripHeight = CellSize.y + 2.f * Gap + 4.f;
constexpr float TabWidth = 192.f;
// Two buttons and three gaps, above, between and below, make up the whole height.
constexpr float SideButton = (StripHeight - 3.f * Gap) / 2.f; ///< Two of them stand above each other.

// Switches a part off and passes its object on, so that it can be hidden and stored in one
// expression.
SceneObject& Hidden(Component& part) {
    part.Object().SetActive(false);
    return part.Object();
}

// One template serves every item: picture and caption stay empty, and what marks a state is hidden
// until it is needed.
void BuildCell(RectTransform& root) {
    constexpr float captionHeight = 34.f, captionSize = 15.f, badge = 28.f;
    Put(root, Sized(CellSize.x, CellSize.y));
    auto& cell = root.Object().AddComponent<InventoryItemUI>();
    auto& button = root.Object().AddComponent<Button>();
    button.TargetGraphic = &MakePanel(root, Colors::Surface.Shaded(1.25f), ControlRadius);
    // Added before the picture, so its tint lies behind it.
    cell._yellowGradient = &Hidden(AddPanel(root, "Equipped", Fill(), Colors::Accent.WithAlpha(0.25f), ControlRadius));
    // Leaves 104 by 106 of the 116 by 140 cell, nearly square. The caption's strip overlaps it by
    // 4.
    cell._icon = &AddImage(root, "Picture", nullptr, Fill(6.f, 6.f, 4.f, captionHeight - 4.f));
    cell._caption = &AddLabel(root, "Caption", "", BottomStrip(captionHeight, 3.f, 2.f),
                              {.Size = captionSize, .Overflow = TextOverflow::Ellipsis});
    cell._rvUI = &Hidden(AddIcon(root, "smart_display", At(TopRight, {-6.f, -6.f}, {badge, badge}), Colors::Accent));
    cell._rewardLockContainer = &Hidden(AddIcon(root, "lock", At(TopLeft, {6.f, -6.f}, {badge, badge})));
    cell._selectedUI = {&Hidden(AddFrame(root, "Selected"))};
}

InventoryTabButton& AddTab(Component& column, InventoryObjectType type, const Face& face) {
    Button& button = AddButton(column, face.Label + " tab", face, Sized(TabWidth, SideButton));
    // The current tab cannot be clicked, but must not look locked.
    button.DisabledAlpha = 1.f;
    auto& tab = button.Object().AddComponent<InventoryTabButton>();
    tab.InventoryObjectType = type;
    tab.IndicatorRoot = &button.GetTransform();
    tab._button = &button;
    tab._bg = button.GetComponent<Image>();
    tab._icon = button.GetTransform().Find("Icon")->GetComponent<Image>();
    tab._bgSelectedColor = Colors::Surface.Shaded(1.7f);
    tab._bgDefaultColor = Colors::Surface.WithAlpha(0.55f);
    tab._iconSelectedColor = Colors::Accent;
    tab._iconDefaultColor = Colors::Muted;
    // Comes last, since it needs the images and colours set above, and gives the tab its
    // unselected look.
    tab.OnDeselected();
    return tab;
}

void AddTabsAndCells(InventoryWindow& window, Component& strip) {
    // The right inset is the width of the corner that AddWindowButtons fills, which keeps the
    // cells clear of its buttons.
    RectTransform& items = AddRect(strip, "Items", Fill(Gap, 2.f * Gap + SideButton, Gap, Gap));
    window._itemsAllContainer = &items.Object();
    // Stretched between the left corners, it is as high as its parent; the 0 adds nothing to that.
    RectTransform& tabs = AddRect(items, "Tabs", {BottomLeft, TopLeft, Left, {}, {TabWidth, 0.f}});
    MakeColumn(tabs);
    window._inventoryTabButtons = {&AddTab(tabs, InventoryObjectType::Building, {"Buildings", "domain"}),
                                   &AddTab(tabs, InventoryObjectType::LimitedItem, {"Items", "category"}),
                                   &AddTab(tabs, InventoryObjectType::Vehicle, {"Vehicles", "directions_car"})};
    ScrollView& cells = AddScrollView(items, "Cells", Fill(TabWidth + Gap, 0.f, 0.f, 4.f), false);
    // The row grows with its cells, which gives the view something to scroll.
    MakeRow(*cells.Content, 8.f).FitWidth = true;
    window._itemsParent = cells.Content;
}

void AddWindowButtons(InventoryWindow& window, Component& strip) {
    RectTransform& corner = AddRect(strip, "Buttons", At(TopRight, {}, {SideButton + 2.f * Gap, 0.f}));
    LinearLayout& column = MakeColumn(corner);
    column.Padding = Padding::All(Gap);
    column.FitHeight = true;
    window._panelBackgroundMinimized = &Hidden(AddPanel(corner, "Small background", Fill(), Colors::Glass));
    // Without this the column would line the background up as one more entry above the buttons.
    window._panelBackgroundMinimized->AddComponent<LayoutElement>().IgnoreLayout = true;

    const Place square = Sized(SideButton, SideButton);
    window._closeButton = &AddButton(corner, "Close inventory", {.Icon = "close"}, square);
    window._minimizeButton = &AddButton(corner, "Minimize inventory", {.Icon = "expand_less"}, square);
    window._minimizeButtonIcon = &RectTransform::Of(*window._minimizeButton->GetTransform().Find("Icon"));
}

void AddMessage(InventoryWindow& window, Component& content) {
    // It hangs on the content, not on the strip, so hiding the strip alone leaves the message
    // visible.
    RectTransform& messages = AddRect(content, "Messages");
    window._messagesContainer = &messages.Object();
    Image& message = AddPanel(messages, "Not free", At(Top, {0.f, -StripTop - StripHeight - Gap}, {440.f, 56.f}),
                              Colors::Danger, ControlRadius);
    AddLabel(message, "Label", "There is no room for it here", Fill(), {.Bold = true});
    window._failedSpawnInAreaMessage = &Hidden(message).AddComponent<CanvasGroup>();
    // Taps go through the message to what lies behind it.
    window._failedSpawnInAreaMessage->BlocksRaycasts = false;
}

void BuildWindow(RectTransform& root) {
    Put(root, Fill());
    auto& window = root.Object().AddComponent<InventoryWindow>();
    window._windowId = InventoryWindow::WindowId::Inventory;
    RectTransform& content = AddRect(root, "Content");
    // Only the content is hidden. The root stays active, and with it the window's component.
    window._content = &Hidden(content);

    RectTransform& strip = AddRect(content, "Strip", TopStrip(StripHeight, StripTop, Margin));
    window._window = &strip.Object();
    window._panelBackgroundNormal = &AddPanel(strip, "Background", Fill()).Object();
    AddTabsAndCells(window, strip);
    AddWindowButtons(window, strip);
    AddMessage(window, content);
}

Image& IconOf(const Button& button) { return *button.GetTransform().Find("Icon")->GetComponent<Image>(); }

} // namespace

InventoryActionsUI& AddInventoryActions(Component& parent) {
    // A half button comes out at TouchSize + 20 wide, and the two leave one gap between them.
    constexpr float width = 2.f * TouchSize + Gap + 40.f, mainHeight = 96.f;
    constexpr Vec2 halfButton{(width - Gap) / 2.f, TouchSize};
    RectTransform& bar = AddRect(parent, "Inventory actions", At(BottomRight, {-Margin, Margin}, {width, 0.f}));
    auto& actions = Hidden(bar).AddComponent<InventoryActionsUI>();
    const auto addHalf = [&](Component& row, std::string name, std::string icon, Vec2 side) {
        return &AddButton(row, std::move(name), {"", std::move(icon), ButtonStyle::Glass}, At(side, {}, halfButton));
    };

    // Heights are counted from the bar's bottom, as the bar itself is 0 high: the modes, then the
    // main button, then the turns, a gap apart.
    RectTransform& modes = AddRect(bar, "Modes", BottomStrip(TouchSize));
    actions._changeModePanel = &modes.Object();
    actions._spawnModeButton = addHalf(modes, "Place mode", "add_box", Left);
    actions._removeModeButton = addHalf(modes, "Remove mode", "delete", Right);
    actions._spawnModeIcon = &IconOf(*actions._spawnModeButton);
    actions._removeModeIcon = &IconOf(*actions._removeModeButton);
    actions._selectedColor = Colors::Accent;
    actions._deselectedColor = Colors::Muted;

    // Its pivot is its middle, since it shrinks while pressed.
    const Place main{BottomLeft, BottomRight, Center, {0.f, TouchSize + Gap + mainHeight / 2.f}, {0.f, mainHeight}};
    // Place and Remove share one spot, so showing both at once would put Remove on top of Place.
    actions._spawnButton = &AddButton<ButtonExtended>(bar, "Place", {"Place", "add", ButtonStyle::Primary}, main);
    actions._removeButton = &AddButton<ButtonExtended>(bar, "Remove", {"Remove", "delete", ButtonStyle::Danger}, main);

    RectTransform& turns = AddRect(bar, "Turns", BottomStrip(TouchSize, TouchSize + mainHeight + 2.f * Gap));
    actions._rotateActionsPanel = &turns.Object();
    actions._rotateCounterClockwiseButton = addHalf(turns, "Turn left", "rotate_left", Left);
    actions._rotateClockwiseButton = addHalf(turns, "Turn right", "rotate_right", Right);
    return actions;
}

void RegisterInventoryScreens() {
    RegisterTemplate(InventoryWindowPath, BuildWindow);
    RegisterTemplate(Code::Infrastructure::AssetManagement::AssetPath::InventoryItemUIPath, BuildCell);
}
