/*
 * Holds the state that the window's life cycle, its tabs and its placing code share. Choosing a
 * cell sets _selectedItem and _selectedItemId and replaces _spawnedPreviewObject; each frame in
 * place mode then moves that preview and refreshes _canSpawnAtCurrentPosition, which the place
 * button reads. Construct has to run before anything else, since the methods use the services
 * without null checks.
 */
#pragma once

#include <map>

#include "content/inventory/IInventoryWindow.h"
#include "content/placement/InventoryRemoveModeService.h"
#include "content/placement/ObjectMover.h"
#include "content/placement/ObjectPreviewSkinHandler.h"
#include "content/placement/SpawnSurfaceDetector.h"
#include "shell/windows/SelectorUI.h"
#include "shell/windows/WindowBase.h"

class Button;
class CanvasGroup;
class InteractableCore;
class InventoryItemUI;
class InventoryTabButton;
class RectTransform;

namespace Code::UI::Windows::Inventory {

/// Lists the placeable items, shows the chosen one as a preview in the middle of the screen, and places and removes.
class InventoryWindow : public WindowBase, public IInventoryWindow {
    DECLARE_TYPE(InventoryWindow, WindowBase)

public:
    using Cell = Selection::SelectableItemUI;
    using Cells = Selection::SelectableItems;

    // Static, so listeners can subscribe without having a window at hand.
    static inline Event<> Opened, Closed;
    // Raised by SpawnItem with the tab and id, before _lastSpawnedInteractableObject is set.
    static inline Event<InventoryObjectType, const std::string&> SpawnedObject;

    Ref<SceneObject> _content, _window;
    Ref<RectTransform> _itemsParent;
    Ref<CanvasGroup> _failedSpawnInAreaMessage;
    std::vector<Ref<InventoryTabButton>> _inventoryTabButtons;
    Ref<Button> _closeButton, _minimizeButton;
    Ref<RectTransform> _minimizeButtonIcon;
    Ref<SceneObject> _itemsAllContainer, _messagesContainer;
    Ref<SceneObject> _panelBackgroundNormal, _panelBackgroundMinimized;

    void Construct(IWindowsService& windowService, IStaticDataService& staticDataService, IMapUIFactory& uiFactory,
                   ICoroutineRunner& coroutineRunner, Elements::ICrosshair& crosshair, InventoryActionsUI& actionsUI,
                   IInventorySpawningService& spawningService, Camera& camera,
                   IMapModeHandler& mapModeHandler) override;
    void Initialize() override;
    void Show() override;
    void Hide() override;
    bool IsOpened() const override { return _isOpened; }
    SceneObject& InventoryObject() const override { return Object(); }
    void CloseButtonClick();
    void MinimizeButtonClick();
    void ShowActionsPanel();
    void HideActionsPanel();
    void OnFrame() override;

    // Tabs and cells.
    void InitializeItems() override;
    // Cells and the tab's static items are matched by index, so both must be in the same order.
    void InitializeItemsButtons(InventoryObjectType tab, const Cells& cells);
    void InitializePlaceableItemsButtons(InventoryObjectType tab, const Cells& cells);
    // With initial true the tab is shown but no cell is chosen, so no preview appears before the
    // first Show.
    void SwitchTab(InventoryObjectType tab, bool initial);
    void SelectElementInCurrentTab(int index);
    void SelectItemFromTab(const std::string& id, InventoryObjectType tab);
    void SelectItemInCurrentTab(const std::string& id);
    void SelectLockedItem(const Cell& cell);

    // Placing and removing.
    void SpawnButtonClick();
    void RemoveButtonClick();
    void RotateClockwiseButtonClick();
    void RotateCounterClockwiseButtonClick();
    void SpawnModeButtonClick();
    void RemoveModeButtonClick();

private:
    void InitializeActionButtons();
    void MinimizeWindowUI(bool minimized);
    void SelectLastSpawnedObject();

    void CreateTabCells(InventoryObjectType tab);
    /// False when the tab has no list.
    bool ShowTabCells(InventoryObjectType tab, bool shown);
    // Entry point for a chosen cell, from a click or from code; SetupSelectedItem does the work
    // once the cell's type is known.
    void OnSelectedItem(const std::string& id, Cell& cell);
    void SetupSelectedItem(const std::string& id, InventoryItemUI& cell);

    // Returns null, after logging, when the spawning service gives no object.
    SceneObject* SpawnItemPreview(const std::string& id);
    void RemoveSpawnedPreviewObject();
    void SpawnModeTick();
    void SpawnItem(const std::string& id);
    // Turns about the vertical axis; a negative angle turns counter-clockwise.
    void TurnPreview(float degrees);
    void ShowCantSpawnInArea();

    Ref<InventoryActionsUI> _actionsUI;
    Ref<IWindowsService> _windowService;
    Ref<IStaticDataService> _staticDataService;
    Ref<IInventorySpawningService> _spawningService;
    Ref<IMapUIFactory> _uiFactory;
    Ref<ICoroutineRunner> _coroutineRunner;
    Ref<Camera> _camera;
    Ref<IMapModeHandler> _mapModeHandler;
    Ref<Elements::ICrosshair> _crosshair;

    Selection::SelectorUI _selectorUI;
    Code::Logic::Inventory::SpawnSurfaceDetector _spawnSurfaceDetector;
    Code::Logic::ObjectMover _objectMover;
    std::unique_ptr<Code::Logic::IObjectPreviewSkinHandler> _previewSkinHandler;
    Code::Logic::Inventory::InventoryRemoveModeService _removeModeService;
    // Points at _removeModeService, a member of this window, so it must not be deleted through
    // this pointer.
    Code::Logic::Inventory::IInventoryModeService* _currentInventoryModeService = nullptr; ///< Null in place mode.

    // A tab gets an entry when its cells are created. A missing key therefore means a tab without
    // a list, which is why lookups test contains first.
    std::map<InventoryObjectType, Cells> _inventoryTabsItems;
    // None until the first SwitchTab.
    InventoryObjectType _currentTab = InventoryObjectType::None;
    // Null when the current tab has no cell to choose; the place button then does nothing.
    Ref<InventoryItemUI> _selectedItem;
    std::string _selectedItemId;
    Ref<SceneObject> _spawnedPreviewObject;
    // Carries the turn of a removed preview over to the next one, so changing items keeps the
    // player's angle.
    Quat _spawnRotation;
    // The object to select when the window closes. Cleared at the start of each placement and when
    // that object is removed.
    Ref<InteractableCore> _lastSpawnedInteractableObject;
    // Kept so that a repeated message can stop the routine of the one before.
    RoutineHandle _messageRoutine;
    // Result of the latest SpawnModeTick; a click uses it without testing the space again.
    bool _canSpawnAtCurrentPosition = true;
    bool _minimized = false;
    bool _isOpened = false, _isActive = false;
};

} // namespace Code::UI::Windows::Inventory
