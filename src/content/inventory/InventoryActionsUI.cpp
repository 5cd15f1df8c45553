/*
 * Switches the action bar between its place and remove states and connects its buttons to
 * callbacks. Enabling one mode turns the other's controls off, so the two are not shown together.
 * _isSpawnMode remembers the mode enabled last, which lets ShowCurrentUI bring it back after
 * DisableAllUI.
 */
#include "content/inventory/InventoryActionsUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

DEFINE_TYPE(InventoryActionsUI) {
    FIELDS(_spawnButton, _removeButton, _rotateClockwiseButton, _rotateCounterClockwiseButton, _spawnModeButton);
    FIELDS(_removeModeButton, _rotateActionsPanel, _changeModePanel, _spawnModeIcon, _removeModeIcon);
    FIELDS(_selectedColor, _deselectedColor);
}

void InventoryActionsUI::InitializeButtons(Action spawn, Action remove, Action clockwise, Action counterClockwise,
                                           Action spawnMode, Action removeMode) {
    Bind(*_spawnButton, std::move(spawn));
    Bind(*_removeButton, std::move(remove));
    Bind(*_rotateClockwiseButton, std::move(clockwise));
    Bind(*_rotateCounterClockwiseButton, std::move(counterClockwise));
    Bind(*_spawnModeButton, std::move(spawnMode));
    Bind(*_removeModeButton, std::move(removeMode));
}

void InventoryActionsUI::Bind(Button& button, Action action) {
    // InventoryWindow binds again on each Show. Without the clearing, a click after the second
    // opening would run its action twice.
    button.OnClick.Clear();
    button.OnClick.Subscribe(this, std::move(action));
}

void InventoryActionsUI::EnableSpawnUI() {
    _isSpawnMode = true;
    DisableRemoveUI();
    _spawnButton->Object().SetActive(true);
    _rotateActionsPanel->SetActive(true);
    _spawnModeIcon->Color = _selectedColor;
}

// Leaves _isSpawnMode alone: hiding the controls is not a change of mode, and ShowCurrentUI relies
// on the remembered one.
void InventoryActionsUI::DisableSpawnUI() {
    _spawnButton->Object().SetActive(false);
    _rotateActionsPanel->SetActive(false);
    _spawnModeIcon->Color = _deselectedColor;
}

void InventoryActionsUI::EnableRemoveUI() {
    _isSpawnMode = false;
    DisableSpawnUI();
    _removeButton->Object().SetActive(true);
    _removeModeIcon->Color = _selectedColor;
}

void InventoryActionsUI::DisableRemoveUI() {
    _removeButton->Object().SetActive(false);
    _removeModeIcon->Color = _deselectedColor;
}

void InventoryActionsUI::ShowCurrentUI(bool enableModesSwitch) {
    _changeModePanel->SetActive(enableModesSwitch);
    Show();
    // The Enable methods also hide the opposite controls, so the bar is right whatever state it
    // was in.
    if (_isSpawnMode) EnableSpawnUI();
    else EnableRemoveUI();
}

void InventoryActionsUI::DisableAllUI() {
    Hide();
    DisableSpawnUI();
    DisableRemoveUI();
}
