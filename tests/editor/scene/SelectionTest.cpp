/*
 * Tests how objects in the scene view get selected and what follows from it: clicks, box drags,
 * colour picking, outlines, handles, undo and snapping. Most tests place boxes, act on the screen
 * points where those appear and compare the editor's selection with the expected transforms. Tests
 * that click the same spot repeatedly or drag a box over selected objects first put the tools
 * away, since a handle there would take the pointer.
 */
#include "SceneViewTest.h"
#include "editor/core/selection/RuntimeSelection.h"
#include "editor/rendering/gizmos/SpriteGizmo.h"
#include "editor/scene/outline/OutlineEffect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class SceneSelection : public SceneViewTest {
protected:
    /// So that no handle gets in the way of a second click.
    void PutToolsAway() { editor->Tools().SetCurrent(RuntimeTool::None); }

    // Takes world points, so the band covers the same objects wherever the camera stands.
    void DragBox(Vec3 from, Vec3 to) { game.Drag(game.PointOf(from), game.PointOf(to), 3); }

    // Counts the pixels in the outline's colour after a few frames, which give the outline time to
    // catch up with the selection.
    int OutlinePixels(const char* shot) {
        game.RunFrames(3);
        return CountPixels(*game.Screenshot(shot), camera->GetComponent<OutlineEffect>()->OutlineColor);
    }
};

TEST_F(SceneSelection, AClickSelectsAndControlAddsAndRemovesAllButTheLast) {
    PutToolsAway();
    Transform &left = AddBox({-2, 0, 0}), &right = AddBox({2, 0, 0});
    Click(left);
    EXPECT_THAT(Selected(), ElementsAre(&left));

    // While Control is held, the newest object goes to the front, which is why right comes before
    // left.
    game.KeyDown(KeyCode::LeftControl);
    Click(right);
    EXPECT_THAT(Selected(), ElementsAre(&right, &left));
    // With Control held, a tap on empty ground keeps the selection. The next click removes left,
    // and the one after it cannot remove right, because right is the last one.
    game.TapAt(EmptySpot);
    Click(left);
    Click(right);
    EXPECT_THAT(Selected(), ElementsAre(&right));
    game.PressKey(KeyCode::A);
    EXPECT_THAT(Selected(), UnorderedElementsAre(&left, &right));
    game.KeyUp(KeyCode::LeftControl);

    // Without Control the same tap clears the selection, and a single undo brings both objects
    // back.
    game.TapAt(EmptySpot);
    EXPECT_THAT(Selected(), IsEmpty());
    editor->Undo().Undo();
    EXPECT_THAT(Selected(), UnorderedElementsAre(&left, &right));
}

TEST_F(SceneSelection, RepeatedClicksWalkThroughThePartsOfTheNearestObject) {
    PutToolsAway();
    // The core sits inside the shell, so one screen point hits both. The selection walks inwards
    // and then starts again at the shell.
    Transform &shell = AddBox({}, {2, 2, 2}), &core = AddBox();
    core.SetParent(&shell);
    // This box lies on the same line of sight, beyond the origin. It belongs to another object, so
    // the walk must not reach it.
    AddBox(-Start * 0.4f);
    for (const Transform* expected : {&shell, &core, &shell}) {
        Click(core);
        EXPECT_THAT(Selected(), ElementsAre(expected));
    }
}

TEST_F(SceneSelection, AListenerCanVetoAChangeAndRootModeTakesTheWholeObject) {
    PutToolsAway();
    Transform &parent = AddBox({-2, 0, 0}), &child = AddBox({2, 0, 0});
    child.SetParent(&parent);
    editor->Tools().SetSelectionMode(SelectionMode::Root);
    Click(child);
    EXPECT_THAT(Selected(), ElementsAre(&parent));

    // The tap would clear the selection, but the cancelled change leaves the parent selected.
    scene->SelectionChanging.Subscribe(this, [](RuntimeSelectionChangingArgs& args) { args.Cancel = true; });
    game.TapAt(EmptySpot);
    EXPECT_THAT(Selected(), ElementsAre(&parent));
}

TEST_F(SceneSelection, PickingByColourFindsWhatIsSeenAndNotWhatIsHidden) {
    PutToolsAway();
    scene->m_selectionMode = RuntimeSelectionComponent::SelectionMode::UseRenderers;
    const Vec3 place{2, 1, 0};
    // The front box lies 30 % of the way from the place to the camera, at (1.4, 1.9, -3), and so
    // covers the hidden one on the screen.
    Transform &hidden = AddBox(place), &front = AddBox(Lerp(place, Start, 0.3f));
    // Without a collider the front box can be found only by what is drawn. A physics ray would
    // pass through it to the hidden box.
    DestroyImmediate(front.GetComponent<BoxCollider>());
    Click(hidden);
    EXPECT_THAT(Selected(), ElementsAre(&front));
    DestroyImmediate(&front.Object());
    Click(hidden);
    EXPECT_THAT(Selected(), ElementsAre(&hidden));
    game.TapAt(EmptySpot);
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(SceneSelection, PickingByColourTellsApartHundredsOfLikeObjectsAmongOthers) {
    constexpr int Columns = 20, Count = 400;
    // From 30 units away the whole grid of 20 by 20 boxes, from -10 to 9 in x and y, fits on the
    // screen.
    scene->SetCameraPositionAndPivot({0, 0, -30}, {});
    Renderers all;
    for (int i = 0; i < Count; ++i) {
        Transform& box = AddBox(Vec3(float(i % Columns), float(i / Columns), 0) - Vec3(10, 10, 0), Vec3::One * 0.5f);
        // Numbers 7, 157 and 307 become spheres, so that the picture mixes meshes.
        if (i % 150 == 7) box.GetComponent<MeshFilter>()->SharedMesh = Primitives::Sphere();
        all.push_back(box.GetComponent<Renderer>());
    }
    SelectionPicker picker(scene->Window());
    // The picture is made once and then read for every renderer. A renderer has to be told from
    // its neighbours by the pixel at its centre alone.
    const auto picture = picker.BeginPick(all);
    for (const Ref<Renderer>& renderer : all) {
        const Bounds spot{Vec3(game.PointOf(renderer->GetTransform().Position())), Vec3::Zero};
        ASSERT_EQ(picker.EndPick(*picture, all, spot), Renderers{renderer});
    }
    // An area larger than the screen has to return every renderer, with none missing and none
    // twice.
    EXPECT_EQ(picker.Pick(all, {Vec3(camera->PixelRect().Center()), Vec3(2000, 2000, 0)}).size(), all.size());
}

TEST_F(SceneSelection, AnElementOfASceneCanvasIsClickedAndBoxedUnlessAColliderCoversIt) {
    PutToolsAway();
    RectTransform& sign = RectTransform::Create("Sign");
    sign.Object().AddComponent<Canvas>().Mode = CanvasMode::World;
    sign.Object().AddComponent<GraphicRaycaster>();
    sign.Object().AddComponent<Image>();
    // Makes the sign selectable in the editor; it has no collider of its own and is found through
    // its canvas.
    sign.Object().AddComponent<ExposeToEditor>();
    sign.SetSizeDelta({2, 2});
    sign.SetPosition(Vec3::Zero);
    game.RunFrames(2);
    Click(sign);
    EXPECT_THAT(Selected(), ElementsAre(&sign));
    game.TapAt(EmptySpot);
    DragBox({-3, 2, 0}, {3, -2, 0});
    EXPECT_THAT(Selected(), ElementsAre(&sign));

    // At (0, 1.2, -3) the box lies between the sign and the camera on the same line, so its
    // collider wins the click.
    const Transform& cover = AddBox(Start * 0.3f);
    Click(sign);
    EXPECT_THAT(Selected(), ElementsAre(&cover));
}

TEST_F(SceneSelection, AnOverrideTakesTheClicksTheHandleAndTheOutline) {
    RuntimeSelection own(editor);
    scene->SetSelection(&own);
    const Transform& box = AddBox({2, 0, 0});
    Click(box);
    // The click went to the override, so the editor's own selection stays empty while handle and
    // outline follow the override.
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(own.activeTransform(), &box);
    EXPECT_EQ(scene->PositionHandle()->Target(), &box);
    EXPECT_TRUE(scene->m_outlineManager->ContainsRenderer(box.GetComponent<Renderer>()));
    // Put back before the test ends, because the local selection dies before the fixture and its
    // scene.
    scene->SetSelection(&editor->Selection());
    EXPECT_EQ(&scene->Selection(), &editor->Selection());
}

TEST_F(SceneSelection, ACustomHandleShowsOnlyForItsTool) {
    auto& custom = AddHandle<ScaleHandle>({});
    scene->SetCustomHandle(&custom);
    const Transform& box = AddBox({2, 0, 0});
    Click(box);
    // A selected object alone does not wake the custom handle; its tool has to be chosen as well.
    // The position handle then goes to sleep.
    EXPECT_FALSE(custom.IsAwake());
    editor->Tools().SetCurrent(RuntimeTool::Custom);
    EXPECT_TRUE(custom.IsAwake());
    EXPECT_EQ(custom.Target(), &box);
    EXPECT_FALSE(scene->PositionHandle()->IsAwake());
}

TEST_F(SceneSelection, EachBoxMethodCatchesItsOwnObjectsAndNoneBehindTheCamera) {
    PutToolsAway();
    scene->SetCameraPositionAndPivot({0, 0, -10}, {});
    const Transform* inside = &AddBox({-1, 0, 0});
    // Seen from z = -10 it appears at x = -1.3 * 10 / 13 = -1, right behind the inside box. The
    // depth test therefore leaves it out, while the geometric methods take it.
    const Transform* covered = &AddBox({-1.3f, 0, 3}, Vec3::One * 0.5f);
    // It spans 1.8 to 2.8 in x and y, so one corner reaches into the band that ends at 2, but its
    // centre does not.
    const Transform* byACorner = &AddBox({2.3f, 2.3f, 0});
    // It runs from -4.5 to 4.5 in x: its centre is in the band, its corners are not. Vertex
    // therefore misses it and the centre methods take it.
    const Transform* crossing = &AddBox({0, -1.5f, 0}, {9, 0.3f, 0.3f});
    AddBox({5, 0, 0});
    // Behind the camera, on its axis. A projection that ignored the sign of the depth would put it
    // in the middle of the band.
    AddBox({0, 0, -20});
    using enum BoxSelectionMethod;
    const std::pair<BoxSelectionMethod, std::vector<const Transform*>> cases[] = {
        {Vertex, {inside, covered, byACorner}},
        {PixelPerfectDepthTest, {inside, byACorner, crossing}},
        {LooseFitting, {inside, covered, byACorner, crossing}},
        {BoundsCenter, {inside, covered, crossing}},
        {TansformCenter, {inside, covered, crossing}},
    };
    // The selection is replaced by each drag, so one case does not carry over into the next.
    for (const auto& [method, expected] : cases) {
        scene->BoxSelection()->Method = method;
        DragBox({2, -2, 0}, {-2, 2, 0});
        EXPECT_THAT(Selected(), UnorderedElementsAreArray(expected)) << int(method);
    }
}

TEST_F(SceneSelection, EveryBoxMethodTakesADrawnPartForItsEditableObjectOnce) {
    PutToolsAway();
    scene->SetCameraPositionAndPivot({0, 0, -10}, {});
    SceneObject& figure = SceneObject::Create("Figure");
    // The figure can be selected but draws nothing itself, while its two parts are drawn but
    // cannot be selected. Both parts lead to the figure, which may be listed only once.
    figure.AddComponent<ExposeToEditor>();
    for (float x : {-0.6f, 0.6f}) {
        SceneObject& part = figure.CreateChild("Part");
        part.GetTransform().SetPosition({x, 0, 0});
        MeshRenderer::AddTo(part, Primitives::Cube(), Material::Default());
    }
    // Runs the methods by number up to TansformCenter; a value placed after that one would be left
    // out.
    for (int method = 0; method <= int(BoxSelectionMethod::TansformCenter); ++method) {
        scene->BoxSelection()->Method = BoxSelectionMethod(method);
        DragBox({2, -2, 0}, {-2, 2, 0});
        EXPECT_THAT(Selected(), ElementsAre(&figure.GetTransform())) << method;
    }
}

TEST_F(SceneSelection, WhatMayNotBeSelectedIsTakenByNoClickBoxKeyOrHandle) {
    Transform &locked = AddBox({-1.5f, 0, 0}), &free = AddBox({1.5f, 0, 0});
    locked.GetComponent<ExposeToEditor>()->CanSelect = false;
    Transform& part = AddBox({-1.5f, 1, 0}, Vec3::One * 0.5f);
    part.SetParent(&locked);
    // Without its own component the part counts as a piece of the locked object, so a box over it
    // must not select anything in its place.
    DestroyImmediate(part.GetComponent<ExposeToEditor>());
    Click(locked);
    EXPECT_THAT(Selected(), IsEmpty());
    DragBox({-3, 2, 0}, {3, -2, 0});
    EXPECT_THAT(Selected(), ElementsAre(&free));
    game.KeyDown(KeyCode::LeftControl);
    game.PressKey(KeyCode::A);
    game.KeyUp(KeyCode::LeftControl);
    EXPECT_THAT(Selected(), ElementsAre(&free));

    editor->Selection().SetObjects({&locked.Object(), &free.Object()}); // as a list of objects may
    // Setting the list from code can still bring in the locked object, so the handle leaves it out
    // of its targets itself.
    EXPECT_THAT(scene->PositionHandle()->Targets(), ElementsAre(&free));
}

TEST_F(SceneSelection, TheBandShowsWhileItIsDraggedAndCatchesIconsToo) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.AddComponent<ExposeToEditor>();
    // The icon is all that the lamp shows, so the band has to find it without a mesh.
    lamp.AddComponent<SpriteGizmo>();
    game.PressAt(game.PointOf({-3, 2, 0}));
    game.MoveTo(game.PointOf({3, -2, 0}));
    EXPECT_EQ(editor->Tools().ActiveTool(), scene->BoxSelection());
    // This pixel lies inside the band, which has to change the background there.
    EXPECT_NE(game.Screenshot("scene/band")->GetPixel(600, 450), Color32(camera->BackgroundColor));
    game.Release();
    EXPECT_THAT(Selected(), ElementsAre(&lamp.GetTransform()));
    EXPECT_EQ(editor->Tools().ActiveTool(), nullptr);
}

TEST_F(SceneSelection, ABandStaysOnThePressedPlaceWhenTheWindowIsResizedAndIsTestedThere) {
    PutToolsAway();
    const Vec2 pressed{200, 150};
    // Remembers the pressed pixel as a point in the world, 10 units along its ray. After the
    // resize that point shows where the band has to start.
    const Vec3 pressedPlace = camera->ScreenPointToRay(pressed).PointAt(10.f);
    const Transform& box = AddBox();
    game.PressAt(pressed);
    game.MoveTo({600, 400});
    Screen::SetSize(1600, 900);
    game.MoveTo(game.PointOf(box.Position()) + Vec2(60, 60));
    const Image& band = *scene->BoxSelection()->Canvas()->GetComponentInChildren<Image>();
    // Read before the release, while the band is still shown.
    const auto corners = band.GetRect().WorldCorners();
    const Vec2 shownFrom = RectTransform::WorldToScreenPoint(nullptr, corners[0]);
    const Vec2 shownTo = RectTransform::WorldToScreenPoint(nullptr, corners[2]);
    EXPECT_THAT(shownFrom, IsNear(game.PointOf(pressedPlace), 0.5f));
    game.Release();
    // The bounds used for the selection have to match the drawn band at both corners, or the user
    // would catch other objects than the band shows.
    const Bounds tested = scene->BoxSelection()->SelectionBounds();
    EXPECT_THAT((tested.Center - tested.Extents).XY(), IsNear(shownFrom, 0.5f));
    EXPECT_THAT((tested.Center + tested.Extents).XY(), IsNear(shownTo, 0.5f));
    EXPECT_THAT(Selected(), ElementsAre(&box));
}

TEST_F(SceneSelection, TheOutlineFollowsTheSelectionAndItsPartsAlsoAfterAPause) {
    PutToolsAway();
    Transform &parent = AddBox({-1, 0, 0}), &child = AddBox({1, 0, 0});
    // The child is not selected itself but has to be outlined along with its parent.
    child.SetParent(&parent);
    EXPECT_EQ(OutlinePixels("scene/noOutline"), 0);
    Click(parent);
    const int both = OutlinePixels("scene/outline");
    EXPECT_GT(both, 500);

    SceneObject& manager = scene->m_outlineManager->Object();
    // The child goes while the manager is about to pause, so the manager has to look at the
    // hierarchy again when it wakes.
    child.Object().SetActive(false);
    manager.SetActive(false);
    manager.SetActive(true);
    // One of two equal boxes is left, so about half the pixels remain. A fifth of the total is
    // allowed either way: 1000 pixels would accept 300 to 700.
    EXPECT_NEAR(OutlinePixels("scene/halfOutline"), both / 2, both / 5);
    child.Object().SetActive(true);
    EXPECT_EQ(OutlinePixels("scene/outline"), both);

    // Destroying the parent takes the child with it, so no outline may remain from either.
    DestroyImmediate(&parent.Object());
    EXPECT_EQ(OutlinePixels("scene/noOutline"), 0);
}

TEST_F(SceneSelection, TheToolKeysPutOneHandleOnTheSelectionAndEachDragIsOneUndoStep) {
    Transform &left = AddBox({-1.5f, 0, 0}), &right = AddBox({1.5f, 0, 0});
    DragBox({-3, 2, 0}, {3, -2, 0});
    const Mat4 before = right.LocalToWorld();
    // Every row names a key, the handle it should wake and the point to grip on it. The rotation
    // grip lies on a unit circle, as 0.5² + 0.866² = 1. W comes last because the Move tool is
    // current at the start, so every key press changes the tool.
    const struct {
        KeyCode Key;
        const BaseHandle* Handle;
        Vec3 Grip;
    } tools[] = {{KeyCode::E, scene->RotationHandle(), {0.5f, 0, -0.866f}},
                 {KeyCode::R, scene->ScaleHandle(), {0.9f, 0, 0}},
                 {KeyCode::T, scene->RectTool(), {}},
                 {KeyCode::W, scene->PositionHandle(), {0.7f, 0, 0}}};
    for (const auto& [key, handle, grip] : tools) {
        SCOPED_TRACE(handle->Object().Name);
        game.PressKey(key);
        // Exactly one of the four handles may be awake after the key.
        for (const auto& other : tools) EXPECT_EQ(other.Handle->IsAwake(), other.Handle == handle);
        Pull(*handle, grip, {1, 0, 0});
        // Taken in the middle of the drag, before the release below ends it.
        game.Screenshot("scene/" + handle->Object().Name);
        game.Release();
        EXPECT_NE(right.LocalToWorld(), before);
        // One undo has to restore the exact matrix and leave the selection alone. If a drag made
        // several steps, the matrix would differ.
        editor->Undo().Undo();
        game.RunFrames();
        EXPECT_EQ(right.LocalToWorld(), before);
        EXPECT_THAT(Selected(), UnorderedElementsAre(&left, &right));
    }
}

TEST_F(SceneSelection, ThePivotKeysTurnSeveralObjectsEachAboutItself) {
    Transform &left = AddBox({-1.5f, 0, 0}), &right = AddBox({1.5f, 0, 0});
    DragBox({-3, 2, 0}, {3, -2, 0});
    // Z and X change the pivot settings, and E takes the rotation tool.
    for (KeyCode key : {KeyCode::Z, KeyCode::X, KeyCode::E}) game.PressKey(key);
    EXPECT_EQ(editor->Tools().PivotRotation(), RuntimePivotRotation::Global);
    Drag(*scene->RotationHandle(), {0.5f, 0, -0.866f}, {-1, 0, 0});
    // Turned about the common centre at the origin, the box would have moved. An unchanged
    // position shows that it turned about itself.
    EXPECT_EQ(right.Position(), Vec3(1.5f, 0, 0));
    EXPECT_GT(right.EulerAngles().y, 10.f);
    EXPECT_THAT(left.Rotation(), IsNear(right.Rotation()));
}

TEST_F(SceneSelection, SnappingToTheGridShiftsAParentAndItsChildOnce) {
    // Parent and child are 3 units apart. The shift of (-0.1, -0.1, 0) takes them to -2 and 1 in
    // x; a second shift of the child would leave it at (0.9, -0.1, 0).
    Transform &parent = AddBox({-1.9f, 0.1f, 0}), &child = AddBox({1.1f, 0.1f, 0});
    child.SetParent(&parent);
    DragBox({-3, 2, 0}, {3, -2, 0});
    game.KeyDown(KeyCode::LeftShift);
    game.PressKey(KeyCode::G);
    game.KeyUp(KeyCode::LeftShift);
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 0, 0)));
    // The middle between the snapped boxes: (-2 + 1) / 2 = -0.5.
    EXPECT_THAT(scene->PositionHandle()->Position(), IsNear(Vec3(-0.5f, 0, 0)));

    scene->SetIsGridEnabled(true);
    // With the grid on, a pull of 0.4 rounds to a step of 0.5, taking the child from 1 to 1.5.
    // Unit snapping must be off again after the drag.
    Drag(*scene->PositionHandle(), {0.7f, 0, 0}, {0.4f, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(1.5f, 0, 0)));
    EXPECT_FALSE(editor->Tools().UnitSnapping());
}

TEST_F(SceneSelection, ADragCutOffByTheCameraDoesNotLeaveUnitSnappingOn) {
    Click(AddBox());
    scene->SetIsGridEnabled(true);
    // Pull leaves the button down, so the drag is still going on when Alt hands the pointer to the
    // camera.
    Pull(*scene->PositionHandle(), {0.7f, 0, 0}, {0.4f, 0, 0});
    EXPECT_TRUE(editor->Tools().UnitSnapping());
    game.PressKey(KeyCode::LeftAlt);
    EXPECT_FALSE(scene->PositionHandle()->IsDragging());
    // No release has happened yet, so ending the drag early has to switch snapping off as well.
    EXPECT_FALSE(editor->Tools().UnitSnapping());
}

} // namespace
} // namespace Quorvex::Gripworks
