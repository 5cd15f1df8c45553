/*
 * Gives handle tests a camera, a running editor and a simulated pointer. Tests add boxes and
 * handles, then hover or drag at places given in handle units, which are turned first into world
 * points and then into screen points. Frames are run after setup and hovering, so that the editor
 * has taken in the change before a result is read.
 */
#pragma once

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "editor/handles/BaseHandle.h"
#include "editor/handles/BaseHandleModel.h"
#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"

namespace Quorvex::Gripworks {

/// The default editor over an empty scene, seen from above, behind and to the right.
class HandleTest : public GameTest {
protected:
    explicit HandleTest(RuntimeOptions options = {}) : GameTest(std::move(options)) {
        // The tagged main camera is set up before the editor starts, so it is already there during
        // initialisation.
        SceneObject& eye = SceneObject::Create("Camera");
        eye.Tag = "MainCamera";
        camera = &eye.AddComponent<Camera>();
        LookFrom({4, 5, -8});
        Vircom::VireBase::Init();
        editor = Vircom::IOC::Resolve<Vircom::IVire>();
        game.RunFrames(2);
    }

    void LookFrom(Vec3 position) {
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().LookAt(Vec3::Zero);
    }

    static Transform& AddBox(Vec3 position = {}, Vec3 scale = Vec3::One) {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition(position);
        box.GetTransform().SetLocalScale(scale);
        MeshRenderer::AddTo(box, Primitives::Cube(), Material::Default());
        box.AddComponent<BoxCollider>();
        box.AddComponent<Vircom::ExposeToEditor>();
        return box.GetTransform();
    }

    // Creates a handle below the editor's root, gives it its targets and runs two frames, so that
    // it is ready for the pointer when returned.
    template <class Handle> Handle& AddHandle(BaseHandle::Transforms targets, BaseHandleModel* model = nullptr) {
        SceneObject& object = SceneObject::Create("Handle", &editor->Root());
        // Kept inactive while the component is added, so that the model is set before the handle
        // becomes active.
        object.SetActive(false);
        auto& handle = object.AddComponent<Handle>();
        handle.Model = model;
        object.SetActive(true);
        handle.SetTargets(std::move(targets));
        game.RunFrames(2);
        return handle;
    }

    // The world length of one handle unit at the handle's position, for this camera. If it were
    // 1.5, the place (0.6, 0, 0) would lie 0.9 world units along X from the handle.
    float UnitOf(const BaseHandle& handle) const { return handle.Appearance->HandleUnit(handle.Position(), *camera); }

    /// The world point and the screen point of a place on the handle, given in handle units along the world's axes.
    Vec3 InWorld(const BaseHandle& handle, Vec3 units) const { return handle.Position() + units * UnitOf(handle); }
    Vec2 OnScreen(const BaseHandle& handle, Vec3 units) const { return game.PointOf(InWorld(handle, units)); }

    RuntimeHandleAxis Hover(const BaseHandle& handle, Vec2 point) {
        game.MoveTo(point);
        // The selected axis is read after a frame, once the handle has had a chance to see the
        // pointer's new place.
        game.RunFrames();
        return handle.SelectedAxis();
    }

    /// Presses on the handle, and moves the pointer by the picture of a world offset.
    void Pull(const BaseHandle& handle, Vec3 units, Vec3 offset) {
        // Worked out before the press: the handle may move while dragged, and the target point
        // must be measured from where the grip began. The button stays down afterwards, so the
        // caller has to release it.
        const Vec3 grip = InWorld(handle, units);
        game.PressAt(game.PointOf(grip));
        game.MoveTo(game.PointOf(grip + offset));
    }
    void Drag(const BaseHandle& handle, Vec3 units, Vec3 offset) {
        Pull(handle, units, offset);
        game.Release();
    }

    /// How many pixels show that colour, give or take shading.
    static int CountPixels(const Texture2D& image, Color32 color) {
        return int(std::ranges::count_if(image.Pixels(), [color](Color32 pixel) {
            // Adds up the differences of the three channels and ignores alpha. Against pure red,
            // (250, 10, 10) differs by 5 + 10 + 10 = 25 and counts; a total of 40 no longer does.
            return std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 40;
        }));
    }

    Ref<Camera> camera;
    Ref<Vircom::IVire> editor;
    // Default handle colours, for tests that look for them in a screenshot.
    const HaftelColors colors;
};

} // namespace Quorvex::Gripworks
