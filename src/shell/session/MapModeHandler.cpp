/*
 * Moves a map scene between driving and editing by switching whole objects on and off. One of the
 * three start methods has to run first, since it gives the edit camera its input service; the two
 * editing modes share `StartEditing`. Afterwards `SwitchToMapEditorMode` and
 * `ReturnToSandboxFromEditMode` reverse each other, trading the driving camera and the player for
 * the edit camera and its controls.
 */
#include "shell/session/MapModeHandler.h"

#include "content/scenarios/Scenarions.h"
#include "content/selection/InteractionCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/camera/FPSController.h"
#include "shell/config/CurrentMapData.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/services/AllServices.h"
#include "shell/session/CarCamera.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/player/PlayerController.h"

DEFINE_TYPE(MapModeHandler) {
    FIELDS(_cameraControlCanvas, _sandboxCamera, _joystickCanvas, _fpCameraController, _sandbox, _scenarions,
           _interactionCamera, _startVehicle, _playerController);
}

void MapModeHandler::InitSandboxModeAtStart() {
    // Needed although the edit camera starts switched off: `SwitchToMapEditorMode` uses it later
    // without initializing it.
    InitializeEditCamera();
    _sandbox->SetActive(true);
    EnableEditorScenariosCamera(false);
    // The vehicle sits under `_sandbox`, so it is active in the scene only once both objects are
    // on, and it is initialized after that.
    _startVehicle->Object().SetActive(true);
    _startVehicle->Initialize();
    _startVehicle->Activate();
    _scenarions->Initialize(CurrentMapData::MapModeType);
}

void MapModeHandler::InitMapEditorModeAtStart() { StartEditing(); }

void MapModeHandler::InitScenariosModeAtStart() { StartEditing(); }

// The two editing modes differ only in what the scenario controller shows.
void MapModeHandler::StartEditing() {
    InitializeEditCamera();
    _sandbox->SetActive(false);
    EnableEditorScenariosCamera(true);
    _scenarions->Initialize(CurrentMapData::MapModeType);
    _interactionCamera->SetEnabled(true);
}

void MapModeHandler::InitializeEditCamera() {
    _fpCameraController->Initialize(
        Code::Services::AllServices::Container().Single<Code::Services::Input::IInputService>());
}

void MapModeHandler::SwitchToMapEditorMode() {
    _sandboxCamera->Hide();
    // A missing player is only logged; the edit camera still takes over.
    if (auto* player = FindPlayer()) player->Object().SetActive(false);
    else Code::Helpers::LoggerHelper::LogError("MapModeHandler", "Couldn't find PlayerController ");
    // The edit camera sets out from where the driving camera stood. `Hide` only deactivates the
    // object, so its transform can still be read.
    const Transform& view = _sandboxCamera->GetTransform();
    _fpCameraController->EnterEditModeSmooth(view.Position(), view.Rotation());
    EnableEditorScenariosCamera(true);
}

void MapModeHandler::ReturnToSandboxFromEditMode() {
    _sandboxCamera->Show();
    if (auto* player = FindPlayer()) player->Object().SetActive(true);
    EnableEditorScenariosCamera(false);
}

void MapModeHandler::EnableEditorScenariosCamera(bool enabled) {
    _fpCameraController->Object().SetActive(enabled);
    _cameraControlCanvas->SetActive(enabled);
    _joystickCanvas->SetActive(enabled);
}

Zelvan::PlayerController* MapModeHandler::FindPlayer() {
    // The scene is searched only while the reference is empty. A failed search is not remembered,
    // so the next call tries again.
    if (!_playerController) _playerController = Scenes::Find<Zelvan::PlayerController>();
    return _playerController;
}
