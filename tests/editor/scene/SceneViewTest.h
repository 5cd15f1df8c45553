/*
 * Sets up the scene view shared by the navigation, selection and touch tests. The constructor
 * prepares the window and camera, builds the view's object with its tools while it is inactive,
 * then activates it and runs a few frames. Tests act through the simulated game input and read
 * back the camera and the editor's selection.
 */
#pragma once

#include "../handles/HandleTest.h"
#include "editor/core/selection/IRuntimeSelection.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandle.h"
#include "editor/handles/scale/ScaleHandle.h"
#include "editor/scene/bindings/RuntimeToolsInput.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/gizmo/SceneGizmo.h"
#include "editor/scene/grid/SceneGrid.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "editor/scene/outline/OutlineManager.h"
#include "editor/scene/touch/MobileSceneInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "world/editor/SceneViewArt.h"
#include "world/kit/UiKit.h"

namespace Quorvex::Gripworks {

/// The default editor with all the tools of a scene window, looking at the origin from 10 m in front and 4 m up.
/// On a phone it has the touch binding.
class SceneViewTest : public HandleTest {
protected:
    static constexpr Vec3 Start{0, 4, -10};
    // A screen point that the tests use as free of objects, for instance to clear the selection.
    static constexpr Vec2 EmptySpot{300, 150};

    explicit SceneViewTest(RuntimeOptions options = {}) : HandleTest(std::move(options)) {
        RegisterSceneViewArt();
        LetTheWindowCatchThePointer();
        LookFrom(Start);
        camera->Clear = CameraClear::SolidColor;
        camera->BackgroundColor = Color::Hex(0x303840);

        SceneObject& view = SceneObject::Create("Scene view", &editor->Root());
        // Kept inactive until the tools and their settings are in place, so that none of them
        // starts without the others.
        view.SetActive(false);
        scene = &view.AddComponent<RuntimeSceneComponent>();
        view.AddComponent<RuntimeToolsInput>();
        AddTools<PositionHandle, RotationHandle, ScaleHandle, RectTool, BoxSelection, SceneGrid, SceneGizmo,
                 OutlineManager>(view);
        // Touch drags steer the camera, so box selection is off from the start here.
        if (Application::IsMobile()) {
            view.AddComponent<MobileSceneInput>();
            scene->m_isBoxSelectionEnabled = false;
        }
        view.SetActive(true);
        game.RunFrames(4);
    }

    void LetTheWindowCatchThePointer() {
        UiKit::AddEventSystem();
        SceneObject& window = editor->ActiveWindow()->Object();
        window.SetLayer(Layers::Default);
        window.AddComponent<GraphicRaycaster>();
        // Fully transparent, yet it gives the raycaster something to hit, so pointer events reach
        // the window without hiding the scene.
        window.AddComponent<Image>().Color = Color::Clear;
    }

    // Makes one child for each type, in the order given and named after the type. Some tests use
    // these names for their screenshots.
    template <class... Tools> static void AddTools(SceneObject& view) {
        (view.CreateChild(Tools::StaticType().Name).template AddComponent<Tools>(), ...);
    }

    // Taps the pixel where the object's position appears, so something nearer on the same line can
    // take the click.
    void Click(const Transform& object) { game.TapAt(game.PointOf(object.Position())); }

    // Reads the editor's own selection in its order, even while the scene uses an override.
    std::vector<const Transform*> Selected() const {
        std::vector<const Transform*> selected;
        for (const Ref<SceneObject>& object : editor->Selection().sceneObjects())
            selected.push_back(&object->GetTransform());
        return selected;
    }

    Transform& Eye() const { return camera->GetTransform(); }

    Ref<RuntimeSceneComponent> scene;
};

} // namespace Quorvex::Gripworks
