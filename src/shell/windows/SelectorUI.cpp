/*
 * Tracks the selected item of a list, telling the old one to deselect before the new one is
 * selected.
 */
#include "shell/windows/SelectorUI.h"

#include <algorithm>

#include "shell/logging/LoggerHelper.h"

namespace Code::UI::Selection {

void SelectorUI::Deselect() {
    if (_selectedItem) _selectedItem->Deselect();
    _selectedItem = nullptr;
}

void SelectorUI::Select(const std::string& id) {
    // Selecting the current item again raises no event.
    if (_selectedItem && _selectedItem->Id == id) return;
    // Comes before the search, so an unknown id leaves nothing selected.
    Deselect();
    const auto found = std::ranges::find_if(_items, [&id](SelectableItemUI* item) { return item && item->Id == id; });
    if (found != _items.end()) {
        _selectedItem = *found;
        _selectedItem->Select();
    } else {
        Helpers::LoggerHelper::Log("Try to select item '" + id + "' failed. SelectedItem == null");
    }
    OnItemSelected.Raise(id);
}

} // namespace Code::UI::Selection
