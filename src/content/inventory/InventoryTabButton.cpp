/*
 * Passes clicks on a tab to its callback and recolours the tab as it is selected or left.
 */
#include "content/inventory/InventoryTabButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

DEFINE_TYPE(InventoryTabButton) {
    FIELDS(InventoryObjectType, IndicatorRoot, _button, _bg, _icon);
    FIELDS(_bgSelectedColor, _bgDefaultColor, _iconSelectedColor, _iconDefaultColor);
}

void InventoryTabButton::InitializeButton(std::function<void()> onClick) {
    // Adds a handler without clearing earlier ones, so call it once per button.
    _button->OnClick.Subscribe(this, std::move(onClick));
}

void InventoryTabButton::OnDeselected() {
    _bg->Color = _bgDefaultColor;
    _icon->Color = _iconDefaultColor;
    _button->Interactable = true;
}

void InventoryTabButton::OnSelected() {
    _bg->Color = _bgSelectedColor;
    _icon->Color = _iconSelectedColor;
    // The open tab cannot be clicked again until OnDeselected restores it.
    _button->Interactable = false;
}
