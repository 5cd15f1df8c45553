#pragma once

#include "engine/scene/Component.h"
#include "shell/session/IMapModeHandler.h"

namespace Code::Logic::PlayerControl {
class FPSController;
}
namespace Zelvan {
class PlayerController;
class VehicleController;
} // namespace Zelvan
class CarCamera;
class InteractionCamera;
class Scenarions;

class MapModeHandler : public Component, public IMapModeHandler {
    DECLARE_TYPE(MapModeHandler, Component)

public:
    Ref<SceneObject> _cameraControlCanvas; ///< The area that takes camera drags.
    Ref<CarCamera> _sandboxCamera;
    Ref<SceneObject> _joystickCanvas;
    Ref<Code::Logic::PlayerControl::FPSController> _fpCameraController;
    Ref<SceneObject> _sandbox; ///< The root of the start vehicle and its driving controls.
    Ref<Scenarions> _scenarions;
    Ref<InteractionCamera> _interactionCamera;
    Ref<Zelvan::VehicleController> _startVehicle;
    Ref<Zelvan::PlayerController> _playerController; ///< Left unset, it is looked for.

    void InitMapEditorModeAtStart() override;
    void InitSandboxModeAtStart() override;
    void InitScenariosModeAtStart() override;
    void SwitchToMapEditorMode() override;
    void ReturnToSandboxFromEditMode() override;
    /// The edit camera with its on-screen controls.
    void EnableEditorScenariosCamera(bool enabled);

private:
    void InitializeEditCamera();
    void StartEditing();
    Zelvan::PlayerController* FindPlayer();
};
