/*
 * Holds the map screen's scene references and the switches for its top buttons. Initialize sets
 * the screen up, while the enable and disable hooks tie those switches to the inventory window.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Code::UI::Elements {
class Crosshair;
}
class InventoryActionsUI;
class OpenWindowButton;
class RestoreCarButton;
class SaveButton;
class SettingsPanel;

/// The root of the map screen. It decides which buttons the mode shows.
class MapMainUI : public Component {
    DECLARE_TYPE(MapMainUI, Component)

public:
    Ref<SettingsPanel> _settingsPanel;
    Ref<OpenWindowButton> _inventoryButton, _vehicleSelectionButton;
    Ref<Code::UI::Elements::Crosshair> _crosshair;
    // The leading :: is needed because a method of this class has the type's name.
    Ref<::InventoryActionsUI> _inventoryActionsUI;
    Ref<SaveButton> _saveButton;
    Ref<RestoreCarButton> _restoreCarButton;
    Ref<SceneObject> _topButtonsCont;

    Code::UI::Elements::Crosshair& Crosshair() const { return *_crosshair; }
    ::InventoryActionsUI& InventoryActionsUI() const { return *_inventoryActionsUI; }

    void Initialize();
    // These switch only the container, so the visibility that Initialize gave each button is kept.
    void ShowTopButtons() { _topButtonsCont->SetActive(true); }
    void HideTopButtons() { _topButtonsCont->SetActive(false); }

    void OnEnable() override;
    void OnDisable() override;
};
