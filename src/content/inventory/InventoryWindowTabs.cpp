/*
 * Builds the cells of each offered tab and turns a choice of tab or cell into a selected item.
 * InitializeItems creates the cell lists and opens the starting tab. SwitchTab swaps which list is
 * visible and, except on that first call, selects its first cell. Clicks and the Select methods,
 * apart from SelectLockedItem, lead to OnSelectedItem, which passes the cell on to
 * SetupSelectedItem for its preview.
 */
#include <fmt/core.h>

#include "content/inventory/InventoryActionsUI.h"
#include "content/inventory/InventoryItemUI.h"
#include "content/inventory/InventoryTabButton.h"
#include "content/inventory/InventoryWindow.h"
#include "engine/ui/Button.h"
#include "shell/config/CurrentMapData.h"
#include "shell/config/InventoryStaticData.h"
#include "shell/config/StaticDataService.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/windows/MapUIFactory.h"

namespace Code::UI::Windows::Inventory {

using Helpers::LoggerHelper;

namespace {

constexpr const char* LogTag = " InventoryWindow";

// Buildings belong to the map editor and vehicles to scenarios; other tabs are offered in all
// modes.
bool IsOffered(InventoryObjectType tab) {
    if (tab == InventoryObjectType::Building) return CurrentMapData::MapModeType == MapModeType::MapEditor;
    if (tab == InventoryObjectType::Vehicle) return CurrentMapData::MapModeType == MapModeType::Scenarios;
    return true;
}

} // namespace

void InventoryWindow::InitializeItems() {
    for (const Ref<InventoryTabButton>& button : _inventoryTabButtons) {
        if (IsOffered(button->InventoryObjectType)) CreateTabCells(button->InventoryObjectType);
        else button->Hide();
    }
    const bool buildingsFirst = IsOffered(InventoryObjectType::Building);
    // Limited items are the fallback because IsOffered accepts them in any mode.
    SwitchTab(buildingsFirst ? InventoryObjectType::Building : InventoryObjectType::LimitedItem, true);
}

void InventoryWindow::CreateTabCells(InventoryObjectType tab) {
    Cells& cells = _inventoryTabsItems[tab];
    // On a rebuild the old cells are removed before their list is overwritten, while they can
    // still be reached.
    for (const Ref<Cell>& old : cells) old->Remove();
    cells = _uiFactory->CreateInventoryItems(tab, _itemsParent.Get());
    InitializeItemsButtons(tab, cells);
    // New cells stay hidden unless their tab is open. On the first run _currentTab is None, so all
    // lists start hidden.
    ShowTabCells(tab, tab == _currentTab);
}

void InventoryWindow::InitializeItemsButtons(InventoryObjectType tab, const Cells& cells) {
    const auto& items = _staticDataService->InventoryStaticData().GetInventoryDataForType(tab);
    for (size_t i = 0; i < cells.size(); ++i) {
        // A copy, because the click handler captures it and runs long after the loop. Its Id is
        // read at the click.
        const Ref<Cell> cell = cells[i];
        // Needs at least as many static items as cells.
        cell->Id = items.at(i).ID;
        if (auto* button = cell->GetComponent<Button>())
            button->OnClick.Subscribe(this, [this, cell] { OnSelectedItem(cell->Id, *cell); });
        else LoggerHelper::LogError(LogTag, fmt::format(" InventoryItem({}): Button component not found", i));
    }
}

void InventoryWindow::InitializePlaceableItemsButtons(InventoryObjectType tab, const Cells& cells) {
    InitializeItemsButtons(tab, cells);
}

bool InventoryWindow::ShowTabCells(InventoryObjectType tab, bool shown) {
    // Checked first because operator[] would add an empty list for an unknown tab, and later
    // checks would then find it.
    if (!_inventoryTabsItems.contains(tab)) return false;
    for (const Ref<Cell>& cell : _inventoryTabsItems[tab]) cell->Object().SetActive(shown);
    return true;
}

void InventoryWindow::SwitchTab(InventoryObjectType tab, bool initial) {
    if (tab == _currentTab) return;
    // None is let through, since at the first switch there are no cells to hide.
    if (_currentTab != InventoryObjectType::None && !ShowTabCells(_currentTab, false)) return;
    if (!ShowTabCells(tab, true)) return;
    _selectorUI.Deselect();
    _selectorUI.SetItems(_inventoryTabsItems[tab]);
    for (const Ref<InventoryTabButton>& button : _inventoryTabButtons) {
        // Compares with the old tab, so this loop must run before _currentTab changes.
        if (button->InventoryObjectType == _currentTab) button->OnDeselected();
        if (button->InventoryObjectType == tab) button->OnSelected();
    }
    // Set before the selection below, which looks up its cells by _currentTab.
    _currentTab = tab;
    if (!initial) SelectElementInCurrentTab(0);
    if (_minimized) MinimizeButtonClick();
}

void InventoryWindow::SelectElementInCurrentTab(int index) {
    _selectorUI.Deselect();
    if (!_inventoryTabsItems.contains(_currentTab)) return LoggerHelper::Log("Selected Tab items == null");
    const Cells& cells = _inventoryTabsItems[_currentTab];
    _selectorUI.SetItems(cells);
    // The cast turns a negative index into a huge one, so -1 is caught here like an index past the
    // end or an empty tab. The selection and preview are then dropped.
    if (size_t(index) >= cells.size()) {
        _selectedItem = nullptr;
        return RemoveSpawnedPreviewObject();
    }
    Cell& cell = *cells[size_t(index)];
    // The list may have been left scrolled away from its first cell.
    if (index == 0) _itemsParent->SetAnchoredPosition(Vec2::Zero);
    _selectorUI.Select(cell.Id);
    OnSelectedItem(cell.Id, cell);
}

void InventoryWindow::SelectItemFromTab(const std::string& id, InventoryObjectType tab) {
    // A real switch first selects the tab's first cell; the next call then replaces that choice.
    SwitchTab(tab, false);
    SelectItemInCurrentTab(id);
}

// An id that is not in the tab leaves the selection as it was.
void InventoryWindow::SelectItemInCurrentTab(const std::string& id) {
    if (!_inventoryTabsItems.contains(_currentTab)) return;
    for (const Ref<Cell>& cell : _inventoryTabsItems[_currentTab])
        if (cell->Id == id) return OnSelectedItem(id, *cell);
}

void InventoryWindow::SelectLockedItem(const Cell& cell) {
    // The bar stays hidden until another item is set up and ShowCurrentUI restores it.
    _actionsUI->DisableAllUI();
    RemoveSpawnedPreviewObject();
    _selectorUI.Select(cell.Id);
}

void InventoryWindow::OnSelectedItem(const std::string& id, Cell& cell) {
    if (auto* item = dynamic_cast<InventoryItemUI*>(&cell)) SetupSelectedItem(id, *item);
    else LoggerHelper::LogError(LogTag, " OnSelectedItem: InventoryItemUI component not found");
}

} // namespace Code::UI::Windows::Inventory
