/*
 * Builds the editor scene in a mouse and a touch variant through one function, whose Bindings
 * argument picks the handle size, the box selection default and whether a sensitivity slider or a
 * strip of hints is added. The root object carries the editor's services and the toolbar; a
 * workspace below it holds the scene window and the scene tools. The toolbar component is the
 * meeting point: it is handed the workspace, both cameras and the screen controls, and later steps
 * read those controls back from it. The rescue level is built last, once the editor around it
 * stands.
 */
#include "world/editor/EditorDemo.h"

#include "editor/core/input/VireBaseInput.h"
#include "editor/core/input/VireStandaloneInputModule.h"
#include "editor/core/input/VireUIRaycaster.h"
#include "editor/core/objects/RuntimeObjects.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/undo/RuntimeUndoInput.h"
#include "editor/core/windows/RuntimeCameraWindow.h"
#include "editor/demo/toolbar/DemoEditor.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/handles/models/HandleModels.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandle.h"
#include "editor/handles/scale/ScaleHandle.h"
#include "editor/rendering/VireGraphics.h"
#include "editor/rendering/VireGraphicsLayer.h"
#include "editor/rendering/gizmos/SpriteGizmoManager.h"
#include "editor/scene/bindings/RuntimeToolsInput.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/gizmo/SceneGizmo.h"
#include "editor/scene/grid/SceneGrid.h"
#include "editor/scene/highlight/RuntimeHighlightComponent.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "editor/scene/outline/OutlineManager.h"
#include "editor/scene/touch/MobileSceneInput.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Raycaster.h"
#include "world/editor/EditorScreen.h"
#include "world/editor/SceneViewArt.h"
#include "world/editor/ScreenScaleFollower.h"
#include "world/editor/SpawnTemplates.h"
#include "world/kit/ModelKit.h"
#include "world/kit/UiKit.h"
#include "world/rescue/RescueLevel.h"

using namespace Quorvex::Gripworks;
using namespace Quorvex::Vircom;

namespace {

enum class Bindings { Mouse, Touch };

// The camera starts about 24.6 units from the pivot. The scene tools are given the same pivot, so
// the first orbit turns about the point in the middle of the view; change the two uses together.
constexpr Vec3 StartEye{18.f, 13.f, -3.f}, StartPivot{0.f, 0.f, 7.5f};
constexpr float FingerScale = 1.5f;
constexpr Color32 GridColor{40, 70, 110, 70}; ///< Dark, since it is mostly seen against the sky.

void AddEventSystem() {
    SceneObject& object = SceneObject::Create("EventSystem");
    // The arrow keys fly the camera and walk the characters.
    object.AddComponent<EventSystem>().SendNavigationEvents = false;
    object.AddComponent<VireStandaloneInputModule>();
}

// The returned root is still incomplete: BuildEditorDemo hangs the workspace below it and adds the
// sprite gizmo manager and the toolbar to it.
SceneObject& AddEditorRoot(Bindings bindings) {
    SceneObject& root = SceneObject::Create("Editor");
    root.AddComponent<VireBase>().Tools().SetCurrent(RuntimeTool::Move);
    root.AddComponent<VireGraphics>();
    root.AddComponent<RuntimeObjects>();
    // Nothing here could open the editor again, so no key closes it.
    root.AddComponent<VireBaseInput>().OpenEditorKey = KeyCode::None;
    auto& appearance = root.AddComponent<RuntimeHandlesComponent>();
    appearance.Colors()->GridColor = GridColor;
    // Handles are one and a half times as large in the touch scene, and at scale 1 with a mouse.
    appearance.SetHandleScale(bindings == Bindings::Touch ? FingerScale : 1.f);
    // Only the appearance is set here and Panel stays empty, so this follower scales the
    // orientation gizmo and no panel.
    root.AddComponent<ScreenScaleFollower>().GizmoAppearance = &appearance;
    return root;
}

Camera& AddEditorCamera() {
    SceneObject& object = SceneObject::Create("Editor camera");
    object.Tag = "MainCamera";
    // LookRotation takes a direction, hence pivot minus eye; the other way round the camera would
    // face away from the level.
    object.GetTransform().SetPose(StartEye, Quat::LookRotation(StartPivot - StartEye));
    return object.AddComponent<Camera>();
}

void AddSceneWindow(SceneObject& workspace, Camera& camera) {
    // Every other canvas of the editor must sort above this one, as the editor screen does with
    // order 3, or the window would cover its buttons.
    constexpr int behindEverything = -1;
    SceneObject& canvas = RectTransform::Create("Windows", &workspace.GetTransform()).Object();
    canvas.SetLayer(Layers::UI);
    canvas.AddComponent<Canvas>().SortingOrder = behindEverything;
    canvas.AddComponent<VireUIRaycaster>().m_raycasters = {&canvas.AddComponent<GraphicRaycaster>()};

    RectTransform& area = UiKit::AddRect(canvas.GetTransform(), "Scene window");
    // Picks are measured from the corner of the window's first child.
    UiKit::AddRect(area, "View", {.Pivot = UiKit::BottomLeft});
    auto& window = area.Object().AddComponent<RuntimeCameraWindow>();
    window.m_camera = &camera;
    window.ActivateOnAnyKey = true;
    area.Object().AddComponent<VireGraphicsLayer>();
}

// Whatever is added here lives on or below one child of the workspace, so hiding the workspace
// hides it all. The caller finishes the returned component: it connects the projection button, and
// for touch it turns box selection off and adds the touch input to the same object.
RuntimeSceneComponent& AddSceneTools(SceneObject& workspace) {
    SceneObject& tools = workspace.CreateChild("Scene tools");
    auto& scene = tools.AddComponent<RuntimeSceneComponent>();
    scene.m_pivot = &tools.CreateChild("Pivot").GetTransform();
    scene.m_pivot->SetPosition(StartPivot);
    tools.AddComponent<RuntimeToolsInput>();
    tools.AddComponent<RuntimeUndoInput>();
    tools.AddComponent<RuntimeHighlightComponent>();

    tools.CreateChild("Move handle").AddComponent<PositionHandle>().Model = HandleModels::Position();
    tools.CreateChild("Rotate handle").AddComponent<RotationHandle>().Model = HandleModels::Rotation();
    tools.CreateChild("Scale handle").AddComponent<ScaleHandle>().Model = HandleModels::Scale();
    HandleModels::AddLabels(tools.CreateChild("Rect tool").AddComponent<RectTool>());
    tools.CreateChild("Box selection").AddComponent<BoxSelection>();
    // Just under the islands' tops, where its lines would flicker.
    tools.CreateChild("Grid").AddComponent<SceneGrid>().m_gridOffset = {0.f, -0.15f, 0.f};
    tools.CreateChild("Outline").AddComponent<OutlineManager>();
    // Kept on the scene component because BuildEditorDemo reaches the gizmo through it to connect
    // the projection button, which does not exist yet at this point.
    scene.m_sceneGizmo = &tools.CreateChild("Orientation gizmo").AddComponent<SceneGizmo>();
    return scene;
}

// The order matters in the second half. AddEditorScreen fills in the toolbar's m_ui, and the
// projection button, the slider and the hints are all placed below that object, so none of them
// can be added before it.
void BuildEditorDemo(Bindings bindings) {
    ModelKit::AddDaylight();
    AddEventSystem();
    SceneObject& root = AddEditorRoot(bindings);
    Camera& camera = AddEditorCamera();
    // Play hides the window with its tools, or it would take the taps that are meant for the game's screen.
    SceneObject& workspace = root.CreateChild("Workspace");
    AddSceneWindow(workspace, camera);
    RuntimeSceneComponent& scene = AddSceneTools(workspace);
    // On the root rather than in the workspace, so hiding the workspace leaves this component
    // active.
    root.AddComponent<SpriteGizmoManager>();

    auto& toolbar = root.AddComponent<Demo::DemoEditor>();
    // This is the object that holds the scene window and every tool, but not the toolbar itself,
    // which sits on the root and so can still bring it back.
    toolbar.m_components = &workspace;
    toolbar.m_editorCamera = &camera.Object();
    toolbar.m_gameCamera = &AddRescueCamera();
    AddEditorScreen(toolbar);
    scene.m_sceneGizmo->BtnProjection = &AddProjectionButton(toolbar.m_ui->GetTransform());
    if (bindings == Bindings::Touch) {
        // One finger orbits, until the touch panel says otherwise.
        scene.m_isBoxSelectionEnabled = false;
        // The input component is created in the call and shares an object with the scene
        // component; the slider keeps a reference to it.
        AddSensitivitySlider(toolbar.m_ui->GetTransform(), scene.Object().AddComponent<MobileSceneInput>());
    } else {
        AddDesktopHints(toolbar.m_ui->GetTransform());
    }
    BuildRescueLevel();
}

} // namespace

// The art and the templates are registered once and serve both scenes. The builders capture
// nothing, so each load starts from the same fixed Bindings value.
void RegisterEditorDemo() {
    RegisterSceneViewArt();
    RegisterSpawnTemplates();
    Scenes::Register("EditorDemo", [] { BuildEditorDemo(Bindings::Mouse); });
    Scenes::Register("EditorDemoTouch", [] { BuildEditorDemo(Bindings::Touch); });
}
