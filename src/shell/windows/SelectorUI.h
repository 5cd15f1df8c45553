#pragma once

#include "engine/core/Event.h"
#include "shell/windows/SelectableItemUI.h"

namespace Code::UI::Selection {

/// Keeps at most one item of a list selected.
class ISelectorUI {
public:
    virtual ~ISelectorUI() = default;

    /// Raised with the id, also when no item has it.
    Event<const std::string&> OnItemSelected;

    virtual SelectableItemUI* SelectedItem() const = 0;
    virtual void SetItems(SelectableItems items) = 0;
    virtual void Deselect() = 0;
    virtual void Select(const std::string& id) = 0;
};

class SelectorUI : public ISelectorUI {
public:
    SelectableItemUI* SelectedItem() const override { return _selectedItem; }
    void SetItems(SelectableItems items) override { _items = std::move(items); }
    void Deselect() override;
    void Select(const std::string& id) override;

private:
    SelectableItems _items;
    Ref<SelectableItemUI> _selectedItem;
};

} // namespace Code::UI::Selection
