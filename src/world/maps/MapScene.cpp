/*
 * Assembles a playable map from one row of a table of ground builders. `BuildMapScene` lets the
 * row's function raise the ground first, because the layout it returns places both the edit camera
 * and the start car. The helpers each create one object tree and hand back the component that
 * others need, and the mode handler and entry point are then wired by plain pointers into their
 * fields. The two trees for editing and driving are created switched off. `PrepareMapAssets` is
 * separate from this path and takes no map.
 */
#include "world/maps/MapScene.h"

#include "content/popup/PropertiesPopup.h"
#include "content/scenarios/ScenarioPlayPanel.h"
#include "content/scenarios/Scenarions.h"
#include "content/selection/InteractionCamera.h"
#include "editor/core/root/Vire.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "shell/camera/FPSController.h"
#include "shell/input/joystick/DynamicJoystick.h"
#include "shell/screen/MapMainUI.h"
#include "shell/screen/SaveMapPanel.h"
#include "shell/session/CarCamera.h"
#include "shell/session/EntryPointMap.h"
#include "shell/session/MapModeHandler.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "world/editor/MapEditor.h"
#include "world/kit/ModelKit.h"
#include "world/kit/UiKit.h"
#include "world/maps/scenery/Surfaces.h"
#include "world/player/Player.h"
#include "world/screens/MapControls.h"
#include "world/screens/MapScreen.h"
#include "world/vehicles/Vehicles.h"

using Code::Logic::PlayerControl::FPSController;

namespace {

// A new map needs a row here and a builder with the same signature, declared in MapGrounds.h. The
// order of the rows is what the menu shows.
constexpr BaseMap Maps[] = {
    {MapType::Experiments, "Experiments", BuildExperimentsGround},
    {MapType::Plane, "Plane", BuildPlaneGround},
    {MapType::T_junction, "T-junction", BuildTJunctionGround},
    {MapType::Straight, "Straight", BuildStraightGround},
    {MapType::Hill, "Hill", BuildHillGround},
};

/// From the start position. The crosshair so rests on open ground, far enough ahead of it for a run-up.
constexpr Vec3 EditCameraOffset{0.f, 8.f, 1.f};
constexpr float EditCameraPitch = 20.f;
constexpr float EditCameraRadius = 0.7f;

// Yaw alone, shared by the edit camera's offset and the start car, so that both turn together when
// a layout sets a heading.
Quat HeadingOf(const MapLayout& layout) { return Quat::Euler(0.f, layout.StartHeading, 0.f); }

// Builds the free-flying camera as a body with the real camera on a child. The returned rig stays
// inactive; `BuildMapScene` passes it to the mode handler.
FPSController& AddEditCamera(const MapLayout& layout) {
    SceneObject& root = SceneObject::Create("EditCamera");
    root.SetActive(false);
    root.SetLayer(Layers::IgnoreRaycast);
    // The offset is turned by the heading before it is added. With the start at the origin and
    // heading 0, the eye is at (0, 8, 1); looking down 20 degrees it meets flat ground 8 / tan
    // 20°, about 22 m, further on, near z = 23.
    root.GetTransform().SetPose(layout.StartPosition + HeadingOf(layout) * EditCameraOffset,
                                Quat::Euler(EditCameraPitch, layout.StartHeading, 0.f));

    auto& rig = root.AddComponent<FPSController>();
    rig._characterController = &root.AddComponent<CharacterController>();
    rig._characterController->SetIsTrigger(true); // It stops at things, but no bot crashes into it.
    rig._characterController->SetRadius(EditCameraRadius);
    // As high as it is wide, 1.4 m, which leaves the capsule no straight part: it acts as a
    // sphere.
    rig._characterController->SetHeight(2.f * EditCameraRadius);
    rig._characterController->StepOffset = 0.f;

    rig._camera = &root.CreateChild("Camera");
    rig._camera->AddComponent<AudioListener>();
    Camera& camera = rig._camera->AddComponent<Camera>();
    camera.FarClip = MapViewDistance;
    camera.ShadowReach = MapOverviewShadowReach;
    return rig;
}

/// The start car with its player, asleep until Sandbox mode wakes them.
void AddSandbox(MapModeHandler& modes, const MapLayout& layout) {
    SceneObject& root = SceneObject::Create("Sandbox");
    // Switched off before the car and the player are put beneath it, so neither is active in the
    // scene while the rest is still being built.
    root.SetActive(false);
    modes._sandbox = &root;

    const auto& startVehicle = *Resources::LoadTemplate<Zelvan::VehicleController>(VehicleTemplatePath(StartVehicleId));
    modes._startVehicle = &Instantiate(startVehicle, layout.StartPosition, HeadingOf(layout), &root.GetTransform());

    Zelvan::PlayerController& player = Zelvan::PlayerController::Create();
    player.GetTransform().SetParent(&root.GetTransform());
    AddGameController(root).Player1 = &player;
    // The player object switches itself off if it starts before it is bound.
    player.GetTransform().SetAsLastSibling();

    // The player already hangs under the inactive root, so a search that skips inactive objects
    // would find no camera to dereference.
    Camera& camera = *player.GetComponentInChildren<Camera>(Inactive::Include);
    camera.FarClip = MapViewDistance;
    modes._sandboxCamera = &camera.Object().AddComponent<CarCamera>();
}

// Also creates the map editor, which works through the edit camera. The three screen parts must
// therefore exist before this is called.
Scenarions& AddScenarioController(const MapScreen& screen, Camera& editCamera) {
    auto& scenarios = SceneObject::Create("Scenarios").AddComponent<Scenarions>();
    scenarios._mapMainUI = screen.MainUI;
    scenarios._scenarioPlayPanel = screen.PlayPanel;
    scenarios._propertiesPopup = screen.Properties;
    scenarios._vire = &AddMapEditor(editCamera);
    return scenarios;
}

InteractionCamera& AddTapToSelect(Camera& editCamera) {
    auto& taps = SceneObject::Create("TapToSelect").AddComponent<InteractionCamera>();
    taps._camera = &editCamera;
    // Starts disabled; the mode handler gets a pointer to it in `BuildMapScene`.
    taps.SetEnabled(false);
    return taps;
}

} // namespace

std::span<const BaseMap> BaseMaps() { return Maps; }

void PrepareMapAssets() {
    // The results are dropped here and below: the calls are made for the work they do on first
    // use. A surface added to the grounds belongs in this list too.
    for (Surface surface :
         {Surface::Grass, Surface::Concrete, Surface::Asphalt, Surface::Sand, Surface::Gravel, Surface::Dirt})
        Surfaces::GrainOf(surface);
    Zelvan::B::Settings();
}

void BuildMapScene(const BaseMap& map) {
    ModelKit::AddDaylight();
    // Comes before the cameras and the car, which need the start position and heading from the
    // layout.
    const MapLayout layout = map.BuildGround(SceneObject::Create("Ground"));
    FPSController& rig = AddEditCamera(layout);
    Camera& editCamera = *rig._camera->GetComponent<Camera>();

    UiKit::AddEventSystem();
    DynamicJoystick& joystick = AddFlightJoystick();
    const MapScreen screen = AddMapScreen();
    screen.SavePanel->_screenshotCamera = &editCamera;

    auto& modes = SceneObject::Create("MapModes").AddComponent<MapModeHandler>();
    modes._fpCameraController = &rig;
    modes._cameraControlCanvas = &AddCameraControlArea();
    // The handler needs the object that carries the canvas, not the joystick itself, so this
    // climbs from the joystick to the canvas above it.
    modes._joystickCanvas = &joystick.GetComponentInParent<Canvas>()->Object();
    modes._scenarions = &AddScenarioController(screen, editCamera);
    modes._interactionCamera = &AddTapToSelect(editCamera);
    AddSandbox(modes, layout);
    // Runs once ground, screens and car exist, and before the entry point is made.
    Graphics::WarmUpShaders();

    // Made last, so that everything that it starts has been created before it.
    auto& entry = SceneObject::Create("EntryPoint").AddComponent<EntryPointMap>();
    entry._editModeCamera = &editCamera;
    entry._mapMainUI = screen.MainUI;
    entry._joystick = &joystick;
    entry._saveMapPanel = screen.SavePanel;
    entry._mapModeHandler = &modes;
    entry._inventoryWindowRoot = screen.InventoryWindowRoot;
    entry._vehicleSelectionWindowRoot = screen.VehicleWindowRoot;
}
