/*
 * Builds the player, its car camera and the game controller in code, and registers the first two
 * as templates under path names. A player's builder puts a controller, its input, a dashboard and
 * a camera rig below one root object, and the mobile player gets the touch controls as well. The
 * rig loads the camera template by its path, and AssignPlayerTemplates loads all three templates,
 * so RegisterPlayer has to come before either. The camera presets point to marker objects inside
 * the rig and depend on those objects staying alive.
 */
#include "world/player/Player.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/dashboard/CarStateUI.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "world/player/Dashboard.h"
#include "world/player/MobileDrivingScreen.h"

using namespace Zelvan;

namespace {

// The same constants serve for registering and for loading, so the two sides can't drift apart.
constexpr const char* DesktopPlayerPath = "Prefabs/Player/PlayerController";
constexpr const char* MobilePlayerPath = "Prefabs/Player/PlayerController_ForMobile";
constexpr const char* CarCameraPath = "Prefabs/Player/MainCamera";
/// Below the map screen's own canvases.
constexpr int PlayerCanvasOrder = -5;

/// Where a chase view's camera hangs, seen from the middle of the vehicle.
struct Mount {
    float Back, Up; ///< Metres.
    float Pitch;    ///< Degrees down.
};

// Back is a positive distance and becomes negative z: {6, 2, 14.5} puts the marker at (0, 2, -6),
// tilted 14.5 degrees down. As a child of the pivot, the marker turns with it.
Transform& AddMarker(Transform& pivot, Mount mount) {
    Transform& marker = pivot.Object().CreateChild("Marker").GetTransform();
    marker.SetLocalPose({0.f, mount.Up, -mount.Back}, Quat::Euler(mount.Pitch, 0.f, 0.f));
    return marker;
}

// The car mount is paired with a vehicle size of 4 and the truck mount with one of 20. This is
// more than a plain value function, since each call leaves two new marker objects below the pivot.
CameraPreset ChaseView(std::string name, Transform& pivot, Mount forCars, Mount forTrucks) {
    return {.PresetName = std::move(name),
            .CheckObstacles = true,
            .MinCameraLocalPosition = &AddMarker(pivot, forCars),
            .MaxCameraLocalPosition = &AddMarker(pivot, forTrucks),
            .MinTargetVehicleSize = 4.f,
            .MaxTargetVehicleSize = 20.f,
            .EnableGForceOffset = true,
            .AccelerationGForceMultiplier = 5.f,
            .BrakeGForceMultiplier = 2.5f,
            .GForceLerp = 0.03f,
            .EnableRotation = true,
            .StandardFOV = 55.f,
            .BoostFOV = 66.f,
            .SpeedFOVOffset = 22.f,
            .ShakeCameraRadius = {0.03f, 0.03f},
            .ShakeSpeed = 0.5f,
            .MinSpeedForStartShake = 28.f};
}

// The presets are copied into the returned list, but their pointers still lead to the same markers
// below the pivot.
std::vector<CameraPreset> Views(Transform& pivot) {
    const CameraPreset chase = ChaseView("Chase", pivot, {6.f, 2.f, 14.5f}, {22.f, 8.f, 18.f});

    CameraPreset far = ChaseView("Far", pivot, {9.5f, 3.6f, 14.f}, {28.f, 11.f, 18.f});
    far.OnlyYRotation = true;

    // The view from within hangs from no chase marker, so it is written out in full and both
    // position members keep their defaults.
    const CameraPreset inside{.PresetName = "Inside",
                              .IsFirstPerson = true,
                              .EnableRotation = true,
                              .SetRotationSpeed = 14.f,
                              .AdditionalRotationMultiplier = 0.3f,
                              .StandardFOV = 66.f,
                              .SpeedFOVOffset = 12.f,
                              .EnableShake = false};

    // From 19 up and 62 degrees down, the line of sight meets the vehicle's level 19 / tan 62 =
    // 10.1 in front of the camera. The camera hangs 9 behind, so a car sits just below the middle
    // of the picture.
    CameraPreset above = ChaseView("Above", pivot, {9.f, 19.f, 62.f}, {15.f, 34.f, 64.f});
    // ChaseView has switched on the rotation and the G-force offset, so they must be cleared after
    // it for a steady view.
    above.EnableRotation = above.EnableGForceOffset = above.EnableShake = false;
    return {chase, far, inside, above};
}

// Yaw, pitch and mount are nested objects, so each can move on its own and pass its pose on to the
// camera at the end of the chain. Each of these lines starts from the transform made before it, so
// their order is fixed.
CameraController& AddCameraRig(SceneObject& player, CarControllerInput& input) {
    SceneObject& root = player.CreateChild("CameraRig");
    auto& rig = root.AddComponent<CameraController>();
    rig.UserControl = &input;
    rig.HorizontalRotation = &root.CreateChild("Yaw").GetTransform();
    rig.VerticalRotation = &rig.HorizontalRotation->Object().CreateChild("Pitch").GetTransform();
    rig.CameraParentTransform = &rig.VerticalRotation->Object().CreateChild("Mount").GetTransform();
    // The markers hang from the pitch object and not from the mount. That way the mount can move
    // from one marker to another without carrying them along.
    rig.CameraPresets = Views(*rig.VerticalRotation);
    rig.ObstacleMask = Layers::DefaultRaycast;
    rig.DistanceToObstacle = 0.35f;
    // A camera of its own, or the rig would take the map's edit camera.
    rig.MainCamera = &Instantiate(*Resources::LoadTemplate<Camera>(CarCameraPath), rig.CameraParentTransform.Get());
    rig.MainCamera->Object().Name = "CarCamera";
    return rig;
}

void BuildCarCamera(SceneObject& root) {
    root.Tag = "MainCamera";
    Camera& camera = root.AddComponent<Camera>();
    // The same 55 as StandardFOV in the chase views, so the picture starts at the width where
    // those presets rest.
    camera.FieldOfView = 55.f;
    camera.NearClip = 0.15f;
    camera.FarClip = 2600.f;
}

// One builder serves both templates. The flag only changes the dashboard's place and scale and
// adds the touch screen.
void BuildPlayer(SceneObject& root, bool mobile) {
    using namespace UiKit;
    auto& player = root.AddComponent<PlayerController>();
    player.NeedAddAudiolistinerToCar = true;
    auto& input = root.CreateChild("Input").AddComponent<CarControllerInput>();
    // The pointer is free, for the map screen's buttons; merely moving it must not swing the view.
    input.RotateCameraWithMousePressed = true;
    Canvas& canvas = AddCanvas("PlayerScreen", PlayerCanvasOrder, &root.GetTransform());
    // On a touch screen the lower corners belong to steering and pedals, so the dashboard goes to
    // the middle of the lower edge, at 0.72 of its size.
    CarStateUI& dashboard = mobile ? AddDashboard(canvas, At(Bottom, {0.f, Gap}, {}), 0.72f)
                                   : AddDashboard(canvas, At(BottomRight, {-Margin, Margin}, {}), 1.f);
    // The rig is made inside this list and takes the input, so the input has to exist by now.
    player.InitializeObjects = {&AddCameraRig(root, input), &input, &dashboard};
    if (mobile) AddMobileDrivingScreen(player, input);
}

/// For a player template with `UseBindingsFromInputManager`.
void DefineNamedBindings() {
    using enum KeyCode;
    // An entry gives the keys for one direction, then those for the opposite one, then a pad axis:
    // D and A steer opposite ways. Empty braces leave a part unbound. The pad's buttons are key
    // codes too, so they stand in the first list beside the keys.
    const std::pair<const char*, AxisBinding> bindings[] = {
        {"Steer", {{D, RightArrow}, {A, LeftArrow}, PadAxis::LeftX}},
        {"Acceleration", {{W, UpArrow}, {}, PadAxis::RightTrigger}},
        {"BrakeReverse", {{S, DownArrow}, {}, PadAxis::LeftTrigger}},
        {"Pitch", {{Keypad8}, {Keypad2}, PadAxis::LeftY}},
        {"DpadX", {{}, {}, PadAxis::DpadX}},
        {"DpadY", {{}, {}, PadAxis::DpadY}},
        {"NextGear", {{LeftShift, PadRightShoulder}}},
        {"PrevGear", {{RightShift, PadLeftShoulder}}},
        {"SwitchLights", {{L, PadLeftStick}}},
        {"SwitchLeftTurnLights", {{Q}}},
        {"SwitchRightTurnLights", {{E}}},
        {"SwitchAlarm", {{X}}},
        {"ConnectTrailer", {{T}}},
        {"ResetCar", {{R, PadBack}}},
        {"RestoreCar", {{F2, PadStart}}},
        {"ChangeView", {{C, PadRightStick}}},
        {"HandBrake", {{Space, PadA}}},
        {"Boost", {{LeftAlt, PadX}}},
        {"EnterExit", {{F, PadY}}},
    };
    for (const auto& [name, binding] : bindings) Input::DefineAxis(name, binding);
}

} // namespace

void RegisterPlayer() {
    DefineNamedBindings();
    Resources::RegisterTemplate(CarCameraPath, BuildCarCamera);
    Resources::RegisterTemplate(DesktopPlayerPath, [](SceneObject& root) { BuildPlayer(root, false); });
    Resources::RegisterTemplate(MobilePlayerPath, [](SceneObject& root) { BuildPlayer(root, true); });
}

void AssignPlayerTemplates(ResourcesSettings& settings) {
    settings.PlayerControllerTemplate = Resources::LoadTemplate<PlayerController>(DesktopPlayerPath);
    settings.PlayerControllerTemplate_ForMobile = Resources::LoadTemplate<PlayerController>(MobilePlayerPath);
    // AddCameraRig copies this same template, so a change in BuildCarCamera reaches both.
    settings.KorrimMainCamera = Resources::LoadTemplate<Camera>(CarCameraPath);
}

GameController& AddGameController(SceneObject& parent) {
    using namespace UiKit;
    SceneObject& object = parent.CreateChild("GameController");
    auto& controller = object.AddComponent<GameController>();
    Canvas& canvas = AddCanvas("TimeScaleScreen", PlayerCanvasOrder, &object.GetTransform());
    // The text starts empty. Its place is a TouchSize and a Gap below the top margin, which leaves
    // a row free for buttons above it.
    controller.TimeScaleText =
        &AddLabel(canvas, "TimeScale", "", At(Top, {0.f, -Margin - TouchSize - Gap}, {360.f, 44.f}),
                  {.Size = TitleSize, .Bold = true});
    // The label covers 360 by 44 units even while empty, so it must not catch presses meant for
    // what lies behind it.
    controller.TimeScaleText->RaycastTarget = false;
    return controller;
}
