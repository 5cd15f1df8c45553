/*
 * Drives the move handle with simulated pointer, finger and key input, then checks positions,
 * rendered pixels, undo steps, locks and the state that a drag shares. Places on the handle are
 * given in its own units and turned into screen points, while the travel of a pull is in world
 * units. Pull leaves the button down so that a test can look at the running drag, and
 * game.Release() ends it. RuntimeTransformEditorInfo::DraggingHandle and the active tool belong to
 * no single handle, so several tests check that they are set and given back.
 */
#include "editor/handles/move/PositionHandle.h"

#include "HandleTest.h"
#include "editor/core/tools/LockAxes.h"
#include "editor/handles/models/HandleModels.h"
#include "editor/handles/move/PositionHandleInput.h"
#include "engine/scene/StaticMarker.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;
using enum RuntimeHandleAxis;

// Both points are in handle units. The quad is taken at negative z because most cameras here stand
// on the -z side, and the plane quads lie on the side nearest the camera.
constexpr Vec3 OnXArrow{0.7f, 0, 0}, OnGroundQuad{0.13f, 0, -0.13f};

class MoveHandle : public HandleTest {
protected:
    using HandleTest::HandleTest;

    /// As the game does it: the handle sits on the object that it moves.
    PositionHandle& AddOwnHandle(Transform& object) {
        // No targets are passed, so the handle has to take the object that it sits on as its
        // target.
        auto& handle = object.Object().AddComponent<PositionHandle>();
        game.RunFrames(2);
        return handle;
    }
};

struct Look {
    const char* Name;
    bool Model, Orthographic;
};

// Each test of this fixture runs once for every Look, drawn plainly or by a model, in perspective
// and in orthographic projection.
class MoveHandleLooks : public MoveHandle, public testing::WithParamInterface<Look> {
protected:
    PositionHandle& AddInThisLook(Transform& target) {
        camera->Orthographic = GetParam().Orthographic;
        return AddHandle<PositionHandle>({&target}, GetParam().Model ? HandleModels::Position() : nullptr);
    }
};

// The names become test name suffixes, so they must be unique and made of letters, digits or
// underscores. Some tests also build screenshot names from them.
INSTANTIATE_TEST_SUITE_P(, MoveHandleLooks,
                         testing::Values(Look{"Plain", false, false}, Look{"PlainOrthographic", false, true},
                                         Look{"Model", true, false}, Look{"ModelOrthographic", true, true}),
                         [](const auto& info) { return info.param.Name; });

TEST_P(MoveHandleLooks, EachAxisAndPlaneIsHitOnTheCamerasSide) {
    auto& handle = AddInThisLook(AddBox());
    // Mirroring the camera in x moves the XZ and XY quads over with it, hence 0.13 * side and 0.16
    // * side. The arrows stay on the positive axes, so X is still hit at +0.7 and nothing is hit
    // at y = -0.7.
    for (float side : {1.f, -1.f}) {
        LookFrom({6 * side, 6, -7});
        const std::pair<Vec3, RuntimeHandleAxis> cases[] = {{OnXArrow, X},
                                                            {{0, 0.7f, 0}, Y},
                                                            {{0, 0, 0.7f}, Z},
                                                            {{0.13f * side, 0, -0.13f}, XZ},
                                                            {{0, 0.16f, -0.16f}, YZ},
                                                            {{0.16f * side, 0.16f, 0}, XY},
                                                            {{0, -0.7f, 0}, None}};
        for (const auto& [place, part] : cases)
            EXPECT_EQ(EnumName(Hover(handle, OnScreen(handle, place))), EnumName(part)) << side;
    }
}

TEST_P(MoveHandleLooks, ItShowsOnTopAtOneSizeAndLightsUpUnderThePointer) {
    // The handle's centre lies inside this enlarged box, so the box would cover it if the handle
    // were depth-tested like other geometry.
    auto& handle = AddInThisLook(AddBox({}, {3, 3, 3}));
    const int nearby = CountPixels(*game.Screenshot(std::string("handles/move") + GetParam().Name), colors.YColor);
    EXPECT_GT(nearby, 100);

    LookFrom({40, 50, -80});
    // Distance changes the size in perspective and OrthographicSize changes it in orthographic
    // projection, so both grow about tenfold. The handle must still cover nearly the same number
    // of pixels, within 20 percent.
    camera->OrthographicSize *= 10.f;
    game.RunFrames(2);
    EXPECT_NEAR(CountPixels(*game.Screenshot("handles/moveFar"), colors.YColor), nearby, nearby * 0.2);

    Hover(handle, OnScreen(handle, {0, 0.7f, 0}));
    const auto lit = game.Screenshot(std::string("handles/moveLit") + GetParam().Name);
    EXPECT_GT(CountPixels(*lit, colors.SelectionColor), 100);

    handle.SetEnabled(false);
    EXPECT_EQ(CountPixels(*game.Screenshot("handles/moveOff"), colors.SelectionColor), 0);
}

TEST_P(MoveHandleLooks, ADragOnAPlaneFollowsThePointerAndIsUndoneInOneStep) {
    Transform& box = AddBox();
    auto& handle = AddInThisLook(box);
    Pull(handle, OnGroundQuad, {2, 0, 1});
    EXPECT_TRUE(RuntimeTransformEditorInfo::DraggingHandle);
    EXPECT_EQ(editor->Tools().ActiveTool(), &handle);
    game.Release();
    EXPECT_FALSE(RuntimeTransformEditorInfo::DraggingHandle);
    EXPECT_EQ(editor->Tools().ActiveTool(), nullptr);
    EXPECT_THAT(box.Position(), IsNear(Vec3(2, 0, 1), 0.01f));

    // A single Undo has to take back the whole drag, however many frames it lasted. The frame that
    // follows lets the handle, which sits on an object of its own, catch up with the box.
    editor->Undo().Undo();
    game.RunFrames();
    EXPECT_THAT(handle.Position(), IsNear(Vec3::Zero));
    editor->Undo().Redo();
    EXPECT_THAT(box.Position(), IsNear(Vec3(2, 0, 1), 0.01f));
}

TEST_P(MoveHandleLooks, ALockedAxisCannotBeGrabbed) {
    Transform& box = AddBox();
    // The lock goes on before the handle is given its targets. A lock that is added later needs
    // another SetTargets call, as the rotation and rectangle tests do.
    box.Object().AddComponent<LockAxes>().PositionX = true;
    auto& handle = AddInThisLook(box);
    game.Screenshot(std::string("handles/moveLocked") + GetParam().Name);
    Drag(handle, OnXArrow, {2, 0, 0});
    EXPECT_EQ(box.Position(), Vec3::Zero);
    EXPECT_EQ(Hover(handle, OnScreen(handle, {0, 0.7f, 0})), Y);
}

TEST_F(MoveHandle, AnAxisDragMovesByThePointersWholeTravel) {
    // The view runs straight along z, so the pointer's travel of (3, 4) is seen undistorted. Its
    // length is 5, and the box moves 5 along X, not the 3 that a projection onto the axis would
    // give.
    LookFrom({0, 0, -20});
    Transform& box = AddBox();
    Drag(AddOwnHandle(box), OnXArrow, {3, 4, 0});
    EXPECT_THAT(box.Position(), IsNear(Vec3(5, 0, 0), 0.01f));
}

TEST_F(MoveHandle, UnitSnappingTakesOneGridUnitAFrameFromTwoThirdsOn) {
    LookFrom({0, 0, -20});
    Transform& box = AddBox();
    auto& handle = AddOwnHandle(box);
    // Taken once before the box moves, so that the pointer offsets below are measured from the
    // start of the drag.
    const Vec3 grip = InWorld(handle, OnXArrow);
    game.KeyDown(KeyCode::LeftShift);
    game.PressAt(game.PointOf(grip));
    // At 0.6 the pointer is short of two thirds of a unit and nothing moves, while 0.7 gives the
    // first whole unit. A jump to 4 is worked off one unit per move, which is why the same place
    // is listed twice, for 2 and then 3.
    for (const auto& [pointer, position] : {std::pair{0.6f, 0.f}, {0.7f, 1.f}, {4.f, 2.f}, {4.f, 3.f}}) {
        game.MoveTo(game.PointOf(grip + Vec3(pointer, 0, 0)));
        EXPECT_THAT(box.Position(), IsNear(Vec3(position, 0, 0))) << pointer;
    }
}

TEST_F(MoveHandle, ADropSnapsSeveralTargetsToTheGridAndOneToTheGround) {
    Transform &left = AddBox({-1, 0, 0}), &right = AddBox({1, 0, 0});
    auto& handle = AddHandle<PositionHandle>({&left, &right});
    handle.SetSnapToGrid(true);
    // The left box would stop at (0.3, 0, 1.8) and snaps to (0, 0, 2). The right one goes from x =
    // 1 to 2.3 and snaps to 2, which is where the second half of the test starts.
    Drag(handle, OnGroundQuad, {1.3f, 0, 1.8f});
    EXPECT_THAT(left.Position(), IsNear(Vec3(0, 0, 2)));

    // The top of this slab is at -2.5 + 0.5 = -2. The box's position lands there, not its
    // underside, although the drag itself goes upwards.
    AddBox({0, -2.5f, 0}, {20, 1, 20});
    handle.SetTargets({&right});
    handle.SetSnapToGrid(false);
    handle.GetComponent<PositionHandleInput>()->SnapToGroundKey = KeyCode::G;
    game.KeyDown(KeyCode::G);
    Drag(handle, {0, 0.7f, 0}, {0, 0.5f, 0});
    EXPECT_THAT(right.Position(), IsNear(Vec3(2, -2, 2)));
}

TEST_F(MoveHandle, AGrabbedCornerLandsOnAnotherObjectAndReleasingTheKeyDoesNotJump) {
    for (SnappingMode mode : {SnappingMode::Vertex, SnappingMode::BoundingBox}) {
        editor->Tools().SetSnappingMode(mode);
        Transform &box = AddBox(), &other = AddBox({3, 0, 0});
        auto& handle =
            AddHandle<PositionHandle>({&box}, mode == SnappingMode::Vertex ? nullptr : HandleModels::Position());
        game.KeyDown(KeyCode::V);
        game.MoveTo(game.PointOf({0.5f, 0.5f, -0.5f}));
        game.RunFrames();
        game.Screenshot(handle.Model ? "handles/snapModel" : "handles/snapPlain");
        game.PressAt(game.PointOf({0.5f, 0.5f, -0.5f}));
        // The pointer stops slightly off the other box's corner at (2.5, 0.5, -0.5). Snapping
        // closes the gap, so the grabbed corner travels exactly 2 and not 2.05.
        game.MoveTo(game.PointOf({2.55f, 0.45f, -0.5f}));
        EXPECT_THAT(box.Position(), IsNear(Vec3(2, 0, 0)));
        // The key goes up while the button is still down, so the drag carries on without corner
        // snapping for three frames and must not shift the box.
        game.KeyUp(KeyCode::V);
        game.RunFrames(3);
        game.Release();
        EXPECT_THAT(box.Position(), IsNear(Vec3(2, 0, 0)));
        // The boxes go too, since the next mode places new ones at the same spots.
        for (Transform* done : {&box, &other, &handle.GetTransform()}) DestroyImmediate(&done->Object());
    }
}

TEST_F(MoveHandle, TargetsAreFilteredAndSeveralShareACommonCentre) {
    Transform &a = AddBox({-2, 0, 0}), &b = AddBox({2, 0, 0}), &child = AddBox({0, 3, 0});
    child.SetParent(&a);
    editor->Tools().SetPivotMode(RuntimePivotMode::Pivot);
    // The list holds a child of another target, a duplicate and a null. RealTargets drops the last
    // two, and ActiveTargets also drops the child, because moving its parent already carries it
    // along.
    auto& handle = AddHandle<PositionHandle>({&a, &child, &a, nullptr, &b});
    EXPECT_EQ(handle.RealTargets(), (BaseHandle::Transforms{&a, &child, &b}));
    EXPECT_EQ(handle.ActiveTargets(), (BaseHandle::Transforms{&a, &b}));
    EXPECT_THAT(handle.Position(), IsNear(a.Position()));

    editor->Tools().SetPivotMode(RuntimePivotMode::Center);
    game.RunFrames();
    EXPECT_EQ(handle.Target()->Object().Name, "CommonCenter");
    // The centre counts the child as well: x is (-2 + 0 + 2) / 3 = 0 and y is (0 + 3 + 0) / 3 = 1.
    EXPECT_THAT(handle.Position(), IsNear(Vec3(0, 1, 0)));
    Pull(handle, OnGroundQuad, {1, 0, 0});
    // A target destroyed in the middle of the drag must not end it for the others. The child
    // finishes at x = 1, moved once through its parent and not a second time for itself.
    Destroy(&b.Object());
    game.RunFrames(2);
    game.Release();
    EXPECT_THAT(child.Position(), IsNear(Vec3(1, 3, 0), 0.01f));
}

TEST_F(MoveHandle, StaticTargetsAndTheEditorsLockHoldAndAFlatViewLocksOnlyWhileItLasts) {
    Transform& scenery = AddBox();
    scenery.Object().AddComponent<StaticMarker>();
    auto& handle = AddHandle<PositionHandle>({&scenery});
    EXPECT_TRUE(handle.SharedLockObject()->IsPositionLocked());

    // Looking straight down leaves the Y axis pointing at the camera, where it cannot be dragged
    // sensibly, so the view locks it.
    LookFrom({0, 10, 0});
    handle.SetTargets({&AddBox({-0.2f, 0, 0}), &AddBox({0.2f, 0, 0})});
    game.RunFrames();
    EXPECT_EQ(LockedParts::Position(handle.SharedLockObject().get()), Y);
    // Setting the targets again while the view is flat must not turn its temporary Y lock into a
    // lasting one. Otherwise the last check would not find Z alone.
    handle.SetTargets(handle.RealTargets());
    auto editorLock = std::make_shared<LockObject>();
    editorLock->Own.PositionZ = true;
    editor->Tools().SetLockAxes(editorLock);
    LookFrom({4, 5, -8});
    game.RunFrames();
    EXPECT_EQ(LockedParts::Position(handle.SharedLockObject().get()), Z);
}

TEST_F(MoveHandle, WhateverInterruptsADragGivesThePointerBack) {
    // Switching the editor's root off stays last: nothing switches it on again, and a handle
    // cannot be dragged without it.
    const std::function<void(PositionHandle&)> interruptions[] = {
        [](PositionHandle& handle) { handle.SetEnabled(false); },
        [](PositionHandle& handle) { Destroy(&handle.Object()); },
        [](PositionHandle& handle) {
            handle.SetTargets({&AddBox({9, 0, 0})});
        },
        [this](PositionHandle&) { editor->Tools().SetCurrent(RuntimeTool::Scale); },
        [this](PositionHandle&) { editor->Root().Object().SetActive(false); },
    };
    for (const auto& interrupt : interruptions) {
        // The handle sits on the box itself, so the second interruption destroys this very object.
        // That is why it is held through a Ref.
        const Ref<SceneObject> box = &AddBox().Object();
        auto& handle = AddOwnHandle(box->GetTransform());
        Pull(handle, OnXArrow, {1, 0, 0});
        // Without a running drag the checks below would pass with nothing interrupted.
        ASSERT_TRUE(RuntimeTransformEditorInfo::DraggingHandle);
        interrupt(handle);
        game.RunFrames();
        EXPECT_FALSE(RuntimeTransformEditorInfo::DraggingHandle);
        EXPECT_EQ(editor->Tools().ActiveTool(), nullptr);
        game.Release();
        DestroyImmediate(box);
    }
}

TEST_F(MoveHandle, AnIdleHandleLeavesTheFlagOfADraggedOneAlone) {
    auto& first = AddOwnHandle(AddBox());
    // The second handle updates in the same frames as the dragged one. If it cleared the common
    // flag whenever it is idle itself, the drag would look finished.
    AddOwnHandle(AddBox({-4, 0, 0}));
    Pull(first, OnXArrow, {1, 0, 0});
    EXPECT_TRUE(RuntimeTransformEditorInfo::DraggingHandle);
}

TEST_F(MoveHandle, WhileTheEditorIsOffAHandleNeitherShowsNorMoves) {
    editor->Root().Object().SetActive(false);
    Transform& box = AddBox();
    auto& handle = AddOwnHandle(box);
    Drag(handle, OnGroundQuad, {1, 0, 0});
    EXPECT_EQ(box.Position(), Vec3::Zero);
    EXPECT_EQ(CountPixels(*game.Screenshot("handles/inert"), colors.YColor), 0);

    // The same handle has to come back to life without being created again, so the drag that did
    // nothing before now moves the box.
    editor->Root().Object().SetActive(true);
    game.RunFrames(2);
    Drag(handle, OnGroundQuad, {1, 0, 0});
    EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 0), 0.01f));
}

class MoveHandleOnAPhone : public MoveHandle {
protected:
    MoveHandleOnAPhone() : MoveHandle({.Mobile = true}) {}
};

TEST_F(MoveHandleOnAPhone, AFingerGrabsWithoutHoveringAndASecondOneLetsGo) {
    Transform& box = AddBox();
    auto& handle = AddOwnHandle(box);
    Pull(handle, OnGroundQuad, {1, 0, 0});
    // Pointer 1 is a second finger, and its touch alone ends the drag. The movement after it must
    // leave the box where the first finger had brought it.
    game.PressAt({50, 50}, 1);
    EXPECT_FALSE(RuntimeTransformEditorInfo::DraggingHandle);
    game.MoveTo({900, 600});
    EXPECT_THAT(box.Position(), IsNear(Vec3(1, 0, 0), 0.01f));
}

} // namespace
} // namespace Quorvex::Gripworks
