/*
 * Sets up the map screen for the current mode and clears its top buttons away while the inventory
 * window is open. Initialize links the buttons and picks the visible ones once, so a later change
 * of mode shows only after another call.
 */
#include "shell/screen/MapMainUI.h"

#include "content/inventory/InventoryWindow.h"
#include "engine/core/TypeBuilder.h"
#include "shell/config/CurrentMapData.h"
#include "shell/screen/OpenWindowButton.h"
#include "shell/screen/RestoreCarButton.h"
#include "shell/screen/SaveButton.h"
#include "shell/screen/SettingsPanel.h"
#include "shell/windows/Crosshair.h"

using Code::UI::Windows::Inventory::InventoryWindow;

namespace {

template <class Element> void ShowOnlyIn(MapModeType mode, Element& element) {
    if (CurrentMapData::MapModeType == mode) element.Show();
    else element.Hide();
}

} // namespace

DEFINE_TYPE(MapMainUI) {
    FIELDS(_settingsPanel, _inventoryButton, _vehicleSelectionButton, _crosshair, _inventoryActionsUI, _saveButton,
           _restoreCarButton, _topButtonsCont);
}

void MapMainUI::Initialize() {
    _settingsPanel->Initialize();
    ShowOnlyIn(MapModeType::MapEditor, *_crosshair);
    ShowOnlyIn(MapModeType::MapEditor, *_saveButton);
    // The sandbox shows these two and hides the crosshair and save button, the map editor does the
    // reverse, and another mode hides all four.
    ShowOnlyIn(MapModeType::Sandbox, *_vehicleSelectionButton);
    ShowOnlyIn(MapModeType::Sandbox, *_restoreCarButton);
    _inventoryButton->Initialize();
    _vehicleSelectionButton->Initialize();
}

void MapMainUI::OnEnable() {
    InventoryWindow::Opened.Subscribe(this, &MapMainUI::HideTopButtons);
    InventoryWindow::Closed.Subscribe(this, &MapMainUI::ShowTopButtons);
}

void MapMainUI::OnDisable() {
    // The events belong to the window's class and not to this screen, so without this a disabled
    // screen would still react.
    InventoryWindow::Opened.Unsubscribe(this);
    InventoryWindow::Closed.Unsubscribe(this);
}
