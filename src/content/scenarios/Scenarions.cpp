/*
 * Switches the scene between editing and playing a scenario. Initialize has to come before a play
 * or a stop, as it fetches the services that both use. A play closes the open window, suspends
 * selection, records where the loose items stand, starts the bots and, a frame later, the
 * activators of the customizable buildings. A stop takes this back, using the list of activators
 * that the routine filled. Both set IsPlaying first, and the play panel and the labels read that
 * flag.
 */
#include "content/scenarios/Scenarions.h"

#include "content/activators/IObjectActivator.h"
#include "content/bots/VehicleBot.h"
#include "content/inventory/InventoryWindow.h"
#include "content/objects/InventoryObject.h"
#include "content/placement/IInventorySpawningService.h"
#include "content/popup/PropertiesPopup.h"
#include "content/properties/CustomizableBuilding.h"
#include "content/scenarios/ScenarioPlayPanel.h"
#include "content/selection/InteractableCore.h"
#include "content/selection/InteractionCamera.h"
#include "editor/core/root/Vire.h"
#include "engine/core/TypeBuilder.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/screen/MapMainUI.h"
#include "shell/services/AllServices.h"
#include "shell/windows/WindowsService.h"

using Code::Helpers::LoggerHelper;
using Code::UI::Windows::Inventory::InventoryWindow;

DEFINE_TYPE(Scenarions) { FIELDS(_mapMainUI, _scenarioPlayPanel, _propertiesPopup, _vire); }

namespace {

// Disabling the camera stops further taps but would leave the selected object with its outline and
// handle, so it is deselected as well.
void SuspendSelection() {
    PropertiesPopup::Instance()->Hide();
    InteractionCamera::Instance()->DeselectAll();
    InteractionCamera::Instance()->SetEnabled(false);
}

// Brings back tapping only; what was selected before stays deselected.
void ResumeSelection() { InteractionCamera::Instance()->SetEnabled(true); }

} // namespace

void Scenarions::Initialize(MapModeType mode) {
    ElementsSetup(mode);
    const auto& services = Code::Services::AllServices::Container();
    _inventorySpawningService = &services.Single<Code::Logic::Inventory::IInventorySpawningService>();
    _windowsService = &services.Single<Code::UI::Services::Windows::IWindowsService>();
}

// Sandbox is the one mode that turns off both _vire and the popup's UI, and Scenarios the one that
// shows the play panel. None leaves everything as it was.
void Scenarions::ElementsSetup(MapModeType mode) {
    switch (mode) {
    case MapModeType::Sandbox:
        _vire->Disable();
        _scenarioPlayPanel->Hide();
        _propertiesPopup->HideUI();
        break;
    case MapModeType::MapEditor:
        _vire->Enable();
        _propertiesPopup->ShowUI();
        _scenarioPlayPanel->Hide();
        break;
    case MapModeType::Scenarios:
        _vire->Enable();
        _scenarioPlayPanel->Show();
        _propertiesPopup->ShowUI();
        break;
    case MapModeType::None: break;
    }
}

// OnDisable removes both handlers by the same `this`, so a disabled controller does not react to
// the inventory.
void Scenarions::OnEnable() {
    InventoryWindow::Opened.Subscribe(this, &Scenarions::OnInventoryWindowOpened);
    InventoryWindow::Closed.Subscribe(this, &Scenarions::OnInventoryWindowClosed);
}

void Scenarions::OnDisable() {
    InventoryWindow::Opened.Unsubscribe(this);
    InventoryWindow::Closed.Unsubscribe(this);
}

void Scenarions::OnInventoryWindowOpened() { SuspendSelection(); }

void Scenarions::OnInventoryWindowClosed() { ResumeSelection(); }

void Scenarions::PlayScenario() {
    // Set before the window closes, so that whatever the closing sets off already sees a scenario
    // in play.
    IsPlaying = true;
    // First of all, since a closing inventory selects what was placed last and gives back tap-to-select and the top
    // buttons, and with them editing in mid-play.
    _windowsService->CloseCurrentWindow();
    // Deselecting also hides the handle of a selected loose item, which lets physics move its body
    // again before the bots start.
    SuspendSelection();
    // Recorded before the routine, whose first step starts the bots: a pose taken later could be
    // one they had already disturbed.
    for (InteractableLooseObject* item : LooseItems()) item->KeepStandingPlace();
    StartPlayScenarioRoutine();
    _mapMainUI->HideTopButtons();
    AM_Analytics::OnScenarioPlay();
}

void Scenarions::StopScenario() {
    IsPlaying = false;
    // A stop within a frame of the start must not leave the activators to start after it.
    StopPlayScenarioRoutine();
    // Unlike ActivateCars this does not leave out previews, so every bot found is deactivated,
    // whether or not this play started it.
    for (VehicleBot* bot : Scenes::FindAll<VehicleBot>()) bot->DeactivateVehicle();
    // The list is emptied before the first Deactivate, so a second stop has nothing to deactivate
    // twice. An activator destroyed during the play reads as null here.
    for (IObjectActivator* activator : std::exchange(_objectActivators, {}))
        if (activator) activator->Deactivate();
    // What the bots pushed about stands again as it did at the start, so that the next play begins the same.
    for (InteractableLooseObject* item : LooseItems()) item->ReturnToStandingPlace();
    ResumeSelection();
    _mapMainUI->ShowTopButtons();
}

// Stops a routine that is still waiting, so that two plays in quick succession do not both go on
// to start the activators.
void Scenarions::StartPlayScenarioRoutine() {
    StopPlayScenarioRoutine();
    _startScenarioRoutine = StartRoutine(PlayScenarioRoutine());
}

// A stop during the one-frame wait ends the routine there, and the activators never start.
Routine Scenarions::PlayScenarioRoutine() {
    ActivateCars();
    co_await NextFrame{};
    ActivateCustomizableObjects();
}

void Scenarions::ActivateCars() {
    // The inventory may still be open, and its preview is no bot to drive off with.
    for (VehicleBot* bot : Scenes::FindAll<VehicleBot>())
        if (!bot->IsPreview) bot->ActivateVehicle();
}

// Goes through the placed objects instead of searching the scene. Play and stop each gather the
// items anew, so one removed in between is simply missing; the raw pointers are meant for use at
// once and not for keeping.
std::vector<InteractableLooseObject*> Scenarions::LooseItems() const {
    std::vector<InteractableLooseObject*> items;
    for (const Ref<IPersistentObject>& placed : _inventorySpawningService->PersistentObjects())
        if (const auto* object = placed.As<InventoryObject>())
            if (auto* item = object->GetComponent<InteractableLooseObject>()) items.push_back(item);
    return items;
}

void Scenarions::ActivateCustomizableObjects() {
    _objectActivators.clear();
    LoggerHelper::Log("Finding IObjectActivator components..");
    for (const Ref<IPersistentObject>& placed : _inventorySpawningService->PersistentObjects()) {
        if (!placed.As<ICustomizableBuilding>()) continue;
        const SceneObject* object = placed->SceneObject();
        // A placed entry can outlast its scene object. It is passed over, so that the remaining
        // buildings still start.
        if (!object) {
            LoggerHelper::Log("Skipping " + placed->Id() + ": its object is gone");
            continue;
        }
        for (IObjectActivator* activator : object->GetComponents<IObjectActivator>()) {
            // Listed before it is started, so that StopScenario deactivates it even if Activate
            // throws.
            _objectActivators.push_back(activator);
            activator->Activate();
            LoggerHelper::Log("Activating " + placed->Id());
        }
    }
}
