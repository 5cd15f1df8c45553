/*
 * Checks the scale handle by pulling its X arm or its centre cube and comparing scales. Travel is
 * given in handle units, where a pull of u multiplies the starting scale by 1 + u. PullX keeps the
 * button down for tests that look into a running drag, and DragX adds the release.
 */
#include "editor/handles/scale/ScaleHandle.h"

#include "HandleTest.h"
#include "editor/handles/models/HandleModels.h"
#include "engine/platform/Screen.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;

class ScaleTool : public HandleTest {
protected:
    ScaleTool() { LookFrom({0, 4, -10}); }

    // The grip is in handle units but the travel of Pull is in world units, so UnitOf converts it.
    // The expected factors then do not depend on the camera's distance.
    void PullX(const ScaleHandle& handle, float units) { Pull(handle, {0.9f, 0, 0}, {units * UnitOf(handle), 0, 0}); }
    void DragX(const ScaleHandle& handle, float units) {
        PullX(handle, units);
        game.Release();
    }
};

TEST_F(ScaleTool, OneHandleUnitDoublesAnAxisPlainlyAndByTheModel) {
    for (BaseHandleModel* model : {static_cast<BaseHandleModel*>(nullptr), HandleModels::Scale()}) {
        Transform& box = AddBox({}, {2, 2, 2});
        auto& handle = AddHandle<ScaleHandle>({&box}, model);
        PullX(handle, 1.f);
        EXPECT_GT(
            CountPixels(*game.Screenshot(model ? "handles/scaleModel" : "handles/scalePlain"), colors.SelectionColor),
            200);
        game.Release();
        EXPECT_THAT(box.LocalScale(), IsNear(Vec3(4, 2, 2)));
        editor->Undo().Undo();
        EXPECT_THAT(box.LocalScale(), IsNear(Vec3(2, 2, 2)));
        DestroyImmediate(&handle.Object());
    }
}

TEST_F(ScaleTool, ItsSettingsShapeTheResult) {
    const auto snap = [this](ScaleHandle& handle) {
        editor->Tools().SetUnitSnapping(true);
        handle.GridSize = 0.25f;
    };
    // A pull of -1.5 gives 1 - 1.5 = -0.5, a mirrored box, unless MinScale stops it at 0.1. With a
    // step of 0.25 a pull of 0.3 counts as 0.25. Snapping to the grid as well takes that 1.25 on
    // to 1.5.
    const struct {
        std::function<void(ScaleHandle&)> Set;
        float Units;
        Vec3 Scale;
    } cases[] = {
        {[](ScaleHandle& handle) { handle.SetIsUniform(true); }, 1.f, {2, 2, 2}},
        {[](ScaleHandle&) {}, -1.5f, {-0.5f, 1, 1}},
        {[](ScaleHandle& handle) {
             handle.MinScale = {0.1f, 0.1f, 0.1f};
         },
         -1.5f,
         {0.1f, 1, 1}},
        {snap, 0.3f, {1.25f, 1, 1}},
        {[&](ScaleHandle& handle) { snap(handle), handle.SetSnapToGrid(true); }, 0.3f, {1.5f, 1, 1}},
    };
    for (const auto& [set, units, scale] : cases) {
        Transform& box = AddBox();
        auto& handle = AddHandle<ScaleHandle>({&box});
        set(handle);
        DragX(handle, units);
        EXPECT_THAT(box.LocalScale(), IsNear(scale));
        DestroyImmediate(&handle.Object());
    }
}

TEST_F(ScaleTool, GlobalAxesStretchATurnedTargetAlongTheWorld) {
    editor->Tools().SetPivotRotation(RuntimePivotRotation::Global);
    Transform& box = AddBox({}, {1, 2, 3});
    // The quarter turn lays the box's own Y axis along the world's X, so the pull doubles the 2
    // and not the 1.
    box.SetEulerAngles({0, 0, 90});
    DragX(AddHandle<ScaleHandle>({&box}), 1.f);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3(1, 4, 3)));
}

TEST_F(ScaleTool, TheCentreCubeScalesAParentAndItsChildOnce) {
    Transform &parent = AddBox({-1, 0, 0}), &child = AddBox({1, 0, 0});
    child.SetParent(&parent);
    auto& handle = AddHandle<ScaleHandle>({&child, &parent});
    const Vec2 center = OnScreen(handle, Vec3::Zero);
    // A quarter of the screen's width doubles the size. About the common centre at 0 the parent
    // goes from -1 to -2, and the child, now 4 away from it, to 2. Scaling the child for itself
    // too would give 4.
    game.Drag(center, center + Vec2{Screen::Size().x / 4.f, 0});
    EXPECT_THAT(child.LossyScale(), IsNear(Vec3(2, 2, 2)));
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 0, 0)));
}

TEST_F(ScaleTool, ADragDroppedByNavigationLeavesNoFactorBehind) {
    Transform& box = AddBox();
    auto& handle = AddHandle<ScaleHandle>({&box});
    PullX(handle, 1.f);
    // Navigation ends the drag before the button is released, and the box keeps its scale of 2.
    // The next pull has to start from a fresh factor: 2 * 1.5 = 3.
    editor->Tools().SetIsViewing(true);
    game.RunFrames();
    EXPECT_FALSE(handle.IsDragging());
    game.Release();
    editor->Tools().SetIsViewing(false);
    DragX(handle, 0.5f);
    EXPECT_THAT(box.LocalScale(), IsNear(Vec3(3, 1, 1)));
}

} // namespace
} // namespace Quorvex::Gripworks
