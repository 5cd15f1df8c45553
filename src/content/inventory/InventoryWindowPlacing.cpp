/*
 * Builds the preview of the chosen item, moves it each frame, and places or removes real objects.
 * SetupSelectedItem replaces the preview and hands it to the surface detector, the mover and the
 * skin handler. SpawnModeTick then decides whether it fits, and SpawnButtonClick acts on that
 * answer. The preview itself is never turned into the placed object: SpawnItem asks the service
 * for a second one at the same position and rotation.
 */
#include "content/inventory/InventoryActionsUI.h"
#include "content/inventory/InventoryItemUI.h"
#include "content/inventory/InventoryWindow.h"
#include "content/objects/ObjectInterfaces.h"
#include "content/placement/IInventorySpawningService.h"
#include "content/selection/InteractableCore.h"
#include "engine/animation/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/startup/ICoroutineRunner.h"

namespace Code::UI::Windows::Inventory {

namespace {

// In degrees; four clicks bring the preview back to where it began.
constexpr float QuarterTurn = 90.f;
constexpr float MessageSeconds = 3.f, MessageFadeSeconds = 0.5f;

void LogNoPreview(const std::string& id) { Helpers::LoggerHelper::Log("Couldn't spawn PreviewObject: " + id); }

// Its runner outlives the map, and the message does not.
Routine FadeOutMessage(Ref<CanvasGroup> message) {
    Tween::Fade(*message, 0.f, MessageFadeSeconds).SetDelay(MessageSeconds);
    // Waits 3 + 0.5 = 3.5 seconds, the tween's delay plus its fade, so the message is switched off
    // only once it has faded.
    co_await RealSeconds{MessageSeconds + MessageFadeSeconds};
    if (message) message->Object().SetActive(false);
}

} // namespace

void InventoryWindow::SetupSelectedItem(const std::string& id, InventoryItemUI& cell) {
    _selectedItem = &cell;
    _selectedItemId = id;
    // Must precede SpawnItemPreview: it saves the old preview's rotation, which the new one takes
    // over.
    RemoveSpawnedPreviewObject();
    _selectorUI.Select(id);
    _spawnedPreviewObject = SpawnItemPreview(id);
    if (!_spawnedPreviewObject) return LogNoPreview(id);

    SceneObject& preview = *_spawnedPreviewObject;
    // Neither component is checked for null, so a placeable object needs both IPreviewItem and
    // IFreeSpaceDetector.
    preview.GetComponent<Code::Logic::Inventory::IPreviewItem>()->SetupPreview();
    if (BoxCollider* footprint = preview.GetComponent<IFreeSpaceDetector>()->BoxCollider())
        _spawnSurfaceDetector.SetCollider(*footprint);
    _objectMover.SetObject(preview.GetTransform());
    _previewSkinHandler->SetPreviewObject(preview);
    // Brings back the action bar in its last mode, in case SelectLockedItem had hidden it.
    _actionsUI->ShowCurrentUI(true);
}

SceneObject* InventoryWindow::SpawnItemPreview(const std::string& id) {
    // Zero is only a starting point; SpawnModeTick moves the preview to the detected position. The
    // two flags are the reverse of those SpawnItem passes for a real object.
    SceneObject* preview = _spawningService->SpawnItem(_currentTab, id, Vec3::Zero, Quat::Identity, false, true);
    if (!preview) {
        LogNoPreview(id);
        return nullptr;
    }
    preview->GetTransform().SetRotation(_spawnRotation);
    preview->Name += "_preview";
    return preview;
}

void InventoryWindow::RemoveSpawnedPreviewObject() {
    // The mover and the skin handler were given this preview, so they let go of it before it is
    // destroyed.
    _objectMover.Cleanup();
    _previewSkinHandler->Cleanup();
    if (!_spawnedPreviewObject) return;
    _spawnRotation = _spawnedPreviewObject->GetTransform().Rotation();
    Destroy(std::exchange(_spawnedPreviewObject, nullptr));
}

void InventoryWindow::SpawnModeTick() {
    Vec3 position;
    _canSpawnAtCurrentPosition = _spawnSurfaceDetector.HasAvailableSpaceAtPosition(position, true);
    if (_canSpawnAtCurrentPosition) _previewSkinHandler->SetGreenSkin();
    else _previewSkinHandler->SetRedSkin();
    // Runs whether or not there is room, so a blocked preview keeps moving and shows red.
    _objectMover.Move(position);
}

void InventoryWindow::SpawnButtonClick() {
    if (!_selectedItem) return;
    if (!_canSpawnAtCurrentPosition) ShowCantSpawnInArea();
    else if (_spawnedPreviewObject) SpawnItem(_selectedItemId);
}

void InventoryWindow::SpawnItem(const std::string& id) {
    // Cleared first, so a placement that yields no object does not leave the previous one to be
    // selected on closing.
    _lastSpawnedInteractableObject = nullptr;
    const Transform& preview = _spawnedPreviewObject->GetTransform();
    const Ref placed =
        _spawningService->SpawnItem(_currentTab, id, preview.Position(), preview.Rotation(), true, false);
    SpawnedObject.Raise(_currentTab, id);
    if (placed) _lastSpawnedInteractableObject = placed->GetComponent<InteractableCore>();
    AM_Analytics::OnEditorSpawn(AM_Analytics::SelectedMenuTab, id);
}

void InventoryWindow::ShowCantSpawnInArea() {
    // The earlier routine and tween must both stop first. Otherwise, after a second click at 3.2
    // seconds, the old tween would go on fading the message and the old routine would hide it at
    // 3.5.
    _coroutineRunner->StopCoroutine(_messageRoutine);
    Tween::Kill(_failedSpawnInAreaMessage);
    _failedSpawnInAreaMessage->Object().SetActive(true);
    _failedSpawnInAreaMessage->SetAlpha(1.f);
    _messageRoutine = _coroutineRunner->StartCoroutine(FadeOutMessage(_failedSpawnInAreaMessage));
}

void InventoryWindow::RotateClockwiseButtonClick() { TurnPreview(QuarterTurn); }

void InventoryWindow::RotateCounterClockwiseButtonClick() { TurnPreview(-QuarterTurn); }

void InventoryWindow::TurnPreview(float degrees) {
    if (_spawnedPreviewObject) _spawnedPreviewObject->GetTransform().Rotate({0.f, degrees, 0.f});
}

void InventoryWindow::RemoveButtonClick() {
    IRemovableObject* removable = _removeModeService.RemovableObject();
    if (!removable) return;
    // Forgets the last placed object if it is the one being removed, so Hide does not try to
    // select it.
    if (_lastSpawnedInteractableObject && &_lastSpawnedInteractableObject->Object() == removable->SceneObject())
        _lastSpawnedInteractableObject = nullptr;
    removable->Remove();
    _removeModeService.OnDeletedRemovableObject();
}

} // namespace Code::UI::Windows::Inventory
