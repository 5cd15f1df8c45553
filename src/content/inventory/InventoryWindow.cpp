/*
 * Runs the window's life cycle and its two modes. Construct stores the services and calls
 * Initialize, which binds the buttons and builds the cells; after that, Show and Hide open and
 * close the window. While it is open, OnFrame drives either the remove service or the placing
 * preview, depending on whether _currentInventoryModeService is set. The mode buttons change that
 * pointer together with the preview, crosshair and action bar, so these must be kept in step.
 */
#include "content/inventory/InventoryWindow.h"

#include "content/inventory/InventoryActionsUI.h"
#include "content/inventory/InventoryTabButton.h"
#include "content/placement/IInventorySpawningService.h"
#include "content/selection/InteractableCore.h"
#include "content/selection/InteractionCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "shell/config/CurrentMapData.h"
#include "shell/config/StaticDataService.h"
#include "shell/session/IMapModeHandler.h"
#include "shell/startup/ICoroutineRunner.h"
#include "shell/windows/Crosshair.h"
#include "shell/windows/MapUIFactory.h"
#include "shell/windows/WindowsService.h"

namespace Code::UI::Windows::Inventory {

DEFINE_TYPE(InventoryWindow) {
    FIELDS(_content, _window, _itemsParent, _failedSpawnInAreaMessage, _inventoryTabButtons);
    FIELDS(_closeButton, _minimizeButton, _minimizeButtonIcon, _itemsAllContainer, _messagesContainer);
    FIELDS(_panelBackgroundNormal, _panelBackgroundMinimized);
}

void InventoryWindow::Construct(IWindowsService& windowService, IStaticDataService& staticDataService,
                                IMapUIFactory& uiFactory, ICoroutineRunner& coroutineRunner,
                                Elements::ICrosshair& crosshair, InventoryActionsUI& actionsUI,
                                IInventorySpawningService& spawningService, Camera& camera,
                                IMapModeHandler& mapModeHandler) {
    _windowService = &windowService;
    _staticDataService = &staticDataService;
    _uiFactory = &uiFactory;
    _coroutineRunner = &coroutineRunner;
    _crosshair = &crosshair;
    _actionsUI = &actionsUI;
    _spawningService = &spawningService;
    _camera = &camera;
    _mapModeHandler = &mapModeHandler;
    _removeModeService.Initialize(camera);
    // Must come last: Initialize already uses the camera, the static data and the UI factory
    // stored above.
    Initialize();
}

void InventoryWindow::Initialize() {
    _closeButton->OnClick.Subscribe(this, &InventoryWindow::CloseButtonClick);
    for (const Ref<InventoryTabButton>& button : _inventoryTabButtons)
        button->InitializeButton([this, tab = button->InventoryObjectType] { SwitchTab(tab, false); });
    _minimizeButton->OnClick.Subscribe(this, &InventoryWindow::MinimizeButtonClick);
    _spawnSurfaceDetector.Initialize(*_camera);
    // Needed before the first selection, because RemoveSpawnedPreviewObject calls the handler
    // without a null check.
    _previewSkinHandler = std::make_unique<Code::Logic::ObjectPreviewSkinHandler>();
    InitializeItems();
}

void InventoryWindow::Show() {
    // Goes through the toggle so that _minimized, the panels and the icon change together.
    if (_minimized) MinimizeButtonClick();
    // Sandbox borrows the editor mode while the window is open; Hide gives it back.
    if (CurrentMapData::MapModeType == MapModeType::Sandbox) _mapModeHandler->SwitchToMapEditorMode();
    _isOpened = _isActive = true;
    // Hide leaves _currentInventoryModeService set. Without this reset, a window closed in remove
    // mode would reopen with OnFrame still ticking that service.
    SpawnModeButtonClick();
    // Nothing can be placed until SpawnModeTick has tested the new preview's position.
    _canSpawnAtCurrentPosition = false;
    _actionsUI->Show();
    _actionsUI->EnableSpawnUI();
    // Hide destroyed the preview, so selecting the first cell builds a new one.
    SelectElementInCurrentTab(0);
    _content->SetActive(true);
    Opened.Raise();
    InitializeActionButtons();
}

void InventoryWindow::Hide() {
    if (CurrentMapData::MapModeType == MapModeType::Sandbox) _mapModeHandler->ReturnToSandboxFromEditMode();
    _isOpened = false;
    _crosshair->Hide();
    _canSpawnAtCurrentPosition = false;
    _actionsUI->Hide();
    _content->SetActive(false);
    RemoveSpawnedPreviewObject();
    if (_currentInventoryModeService) _currentInventoryModeService->Exit();
    Closed.Raise();
    SelectLastSpawnedObject();
}

// Hands the object placed last to the interaction camera, in the map editor and scenarios only.
void InventoryWindow::SelectLastSpawnedObject() {
    const MapModeType mode = CurrentMapData::MapModeType;
    if (mode != MapModeType::MapEditor && mode != MapModeType::Scenarios) return;
    // Taking the pointer out means that closing again without placing anything selects nothing.
    InteractableCore* placed = std::exchange(_lastSpawnedInteractableObject, nullptr);
    if (placed && InteractionCamera::Instance()) InteractionCamera::Instance()->Select(*placed);
}

void InventoryWindow::CloseButtonClick() { _windowService->CloseWindow(Id()); }

// Does nothing while closed, so neither mode works on a hidden window.
void InventoryWindow::OnFrame() {
    if (!_isOpened || !_isActive) return;
    if (_currentInventoryModeService) _currentInventoryModeService->Tick();
    else SpawnModeTick();
}

void InventoryWindow::InitializeActionButtons() {
    _actionsUI->InitializeButtons([this] { SpawnButtonClick(); }, [this] { RemoveButtonClick(); },
                                  [this] { RotateClockwiseButtonClick(); },
                                  [this] { RotateCounterClockwiseButtonClick(); }, [this] { SpawnModeButtonClick(); },
                                  [this] { RemoveModeButtonClick(); });
}

void InventoryWindow::SpawnModeButtonClick() {
    _minimizeButton->Object().SetActive(true);
    MinimizeWindowUI(false);
    _currentInventoryModeService = nullptr;
    // Remove mode only hides the preview, so it comes back with its item and its turn.
    if (_spawnedPreviewObject) _spawnedPreviewObject->SetActive(true);
    _crosshair->Hide();
    _actionsUI->EnableSpawnUI();
    // Also runs when remove mode was never entered, as on the first Show, so Exit has to accept
    // that.
    _removeModeService.Exit();
}

void InventoryWindow::RemoveModeButtonClick() {
    _currentInventoryModeService = &_removeModeService;
    if (_spawnedPreviewObject) _spawnedPreviewObject->SetActive(false);
    _crosshair->Show();
    // Collapses the list without changing _minimized; the minimize button is then hidden so that
    // it cannot reopen the list in this mode.
    MinimizeWindowUI(true);
    _minimizeButton->Object().SetActive(false);
    _actionsUI->EnableRemoveUI();
}

void InventoryWindow::MinimizeButtonClick() {
    _minimized = !_minimized;
    MinimizeWindowUI(_minimized);
    // A vertical scale of -1 turns the icon upside down while minimized.
    _minimizeButtonIcon->SetLocalScale({1.f, _minimized ? -1.f : 1.f, 1.f});
}

// Only changes what is visible. The caller decides whether _minimized changes too.
void InventoryWindow::MinimizeWindowUI(bool minimized) {
    _itemsAllContainer->SetActive(!minimized);
    _messagesContainer->SetActive(!minimized);
    _panelBackgroundNormal->SetActive(!minimized);
    _panelBackgroundMinimized->SetActive(minimized);
}

void InventoryWindow::ShowActionsPanel() { _actionsUI->Show(); }

void InventoryWindow::HideActionsPanel() { _actionsUI->Hide(); }

} // namespace Code::UI::Windows::Inventory
