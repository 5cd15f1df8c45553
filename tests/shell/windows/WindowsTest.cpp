/*
 * Checks that the windows service keeps one window open at a time and that a selector keeps one
 * item selected. Windows and items are replaced by ones that write each call into a shared list,
 * to which the event handlers add as well, so the tests can compare the order of calls and events
 * together.
 */
#include "engine/core/TypeBuilder.h"
#include "shell/windows/SelectorUI.h"
#include "shell/windows/WindowsService.h"
#include "support/EngineTest.h"

using namespace testing;
using namespace Code::UI::Selection;
using namespace Code::UI::Services::Windows;

namespace {

std::vector<std::string> calls;

// Empties the list as it returns it, so each check sees just the calls made since the one before.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class TalkingWindow : public Code::UI::Windows::WindowBase {
    DECLARE_TYPE(TalkingWindow, WindowBase)

public:
    void Show() override { calls.push_back("show " + EnumName(Id())); }
    void Hide() override { calls.push_back("hide " + EnumName(Id())); }
};
DEFINE_TYPE(TalkingWindow) {}

class TalkingItem : public SelectableItemUI {
    DECLARE_TYPE(TalkingItem, SelectableItemUI)

public:
    void Select() override { calls.push_back("select " + Id); }
    void Deselect() override { calls.push_back("deselect " + Id); }
};
DEFINE_TYPE(TalkingItem) {}

using MapWindows = EngineTest;

TEST_F(MapWindows, OneIsOpenAtATime) {
    WindowsService windows;
    for (const WindowId id : {WindowId::Inventory, WindowId::VehiclesSelection}) {
        auto& window = SceneObject::Create("Window").AddComponent<TalkingWindow>();
        // The id is set before the window is handed over, because the service finds its windows by
        // it.
        window._windowId = id;
        windows.AddWindow(window);
    }
    WindowsService::OnWindowClosed.Subscribe(this, [](WindowId id) { calls.push_back("closed " + EnumName(id)); });

    // Opening Inventory a second time, or None, causes no calls and leaves Inventory open.
    for (const WindowId id : {WindowId::VehiclesSelection, WindowId::Inventory, WindowId::Inventory, WindowId::None})
        windows.Open(id);
    EXPECT_THAT(TakeCalls(), ElementsAre("show VehiclesSelection", "hide VehiclesSelection", "show Inventory"));
    // This hides the window that is open, Inventory, yet reports the id that was passed. The next
    // call then finds nothing to close and stays silent.
    windows.CloseWindow(WindowId::VehiclesSelection);
    windows.CloseCurrentWindow();
    EXPECT_THAT(TakeCalls(), ElementsAre("hide Inventory", "closed VehiclesSelection"));
    EXPECT_FALSE(windows.OpenedWindow());
}

TEST_F(MapWindows, ASelectorKeepsOneItemAndReportsUnknownIdsToo) {
    SelectableItems items;
    for (const char* id : {"a", "b"}) items.emplace_back(&SceneObject::Create(id).AddComponent<TalkingItem>())->Id = id;
    SelectorUI selector;
    selector.SetItems(items);
    selector.OnItemSelected.Subscribe(this, [](const std::string& id) { calls.push_back("raised " + id); });

    // The second "a" is silent. The unknown "c" still deselects "b" and raises the event, but
    // leaves nothing selected.
    for (const char* id : {"a", "a", "b", "c"}) selector.Select(id);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("select a", "raised a", "deselect a", "select b", "raised b", "deselect b", "raised c"));
    EXPECT_FALSE(selector.SelectedItem());
}

} // namespace
