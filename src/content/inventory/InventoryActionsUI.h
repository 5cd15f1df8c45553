#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Button;
class Image;

/// The action bar beside the inventory: place, turn and remove, and the switch between placing and removing.
class InventoryActionsUI : public Component {
    DECLARE_TYPE(InventoryActionsUI, Component)

public:
    using Action = std::function<void()>;

    Ref<Button> _spawnButton, _removeButton;
    Ref<Button> _rotateClockwiseButton, _rotateCounterClockwiseButton, _spawnModeButton, _removeModeButton;
    Ref<SceneObject> _rotateActionsPanel, _changeModePanel;
    Ref<Image> _spawnModeIcon, _removeModeIcon;
    Color _selectedColor, _deselectedColor;

    /// Replaces whatever the buttons did before.
    void InitializeButtons(Action spawn, Action remove, Action clockwise, Action counterClockwise, Action spawnMode,
                           Action removeMode);
    void EnableSpawnUI();
    void DisableSpawnUI();
    void EnableRemoveUI();
    void DisableRemoveUI();
    void ShowCurrentUI(bool enableModesSwitch);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void DisableAllUI();

private:
    void Bind(Button& button, Action action);

    bool _isSpawnMode = true;
};
