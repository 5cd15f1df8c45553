/*
 * Checks the rotation handle by hovering over its rings and sphere and by swiping across the
 * screen. Swipe works in pixels, and the expected angles follow from half a degree per pixel. The
 * starting points are in handle units, converted by OnScreen for the camera that the test has set,
 * so LookFrom has to come before the swipe.
 */
#include "editor/handles/rotate/RotationHandle.h"

#include "HandleTest.h"
#include "editor/core/tools/LockAxes.h"
#include "editor/handles/models/HandleModels.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;
using enum RuntimeHandleAxis;

/// The front of the Y ring, clear of the other two, for a camera on the -z side.
constexpr Vec3 OnYRing{0.5f, 0, -0.866f};

class RotateHandle : public HandleTest {
protected:
    // The travel is split into equal moves, one per frame, and the last one ends exactly at from +
    // travel. More frames therefore change the path in time but not its length.
    void Swipe(Vec2 from, Vec2 travel, int frames = 1) {
        game.PressAt(from);
        for (int frame = 1; frame <= frames; ++frame) game.MoveTo(from + travel * (float(frame) / float(frames)));
        game.Release();
    }
};

TEST_F(RotateHandle, OnlyTheNearHalvesOfTheRingsAreHitPlainlyAndByTheModel) {
    LookFrom({6, 6, -7});
    for (BaseHandleModel* model : {static_cast<BaseHandleModel*>(nullptr), HandleModels::Rotation()}) {
        auto& handle = AddHandle<RotationHandle>({&AddBox()}, model);
        // The camera's right is perpendicular to its view, so these points stay beside the sphere
        // from any angle: 1.17 is on the outer ring and 1.4 is clear of everything.
        const Vec3 aside = camera->GetTransform().Right();
        const std::pair<Vec3, RuntimeHandleAxis> cases[] = {{Vec3::Zero, Free},       {aside * 1.17f, Screen},
                                                            {aside * 1.4f, None},     {{0, 0.707f, -0.707f}, X},
                                                            {{0.707f, 0.707f, 0}, Z}, {{0.707f, 0, -0.707f}, Y}};
        for (const auto& [place, part] : cases)
            EXPECT_EQ(EnumName(Hover(handle, OnScreen(handle, place))), EnumName(part)) << ToText(place);
        // The last case leaves the pointer on the Y ring, so that ring is lit in the picture.
        EXPECT_GT(
            CountPixels(*game.Screenshot(model ? "handles/rotateModel" : "handles/rotatePlain"), colors.SelectionColor),
            200);
        // This point is on the far half of the Y ring. The sphere in front of it takes the hit.
        EXPECT_EQ(Hover(handle, OnScreen(handle, {-0.707f, 0, 0.707f})), Free);
        DestroyImmediate(&handle.Object());
    }
}

TEST_F(RotateHandle, ARingTurnsHalfADegreePerPixelPastAFullTurnAndIsUndoneInOneStep) {
    LookFrom({0, 0, -10});
    Transform& box = AddBox();
    auto& handle = AddHandle<RotationHandle>({&box});
    // 760 pixels make 380 degrees. The quaternion shows just the remaining 20, while LocalEuler
    // keeps the full turn.
    Swipe(OnScreen(handle, OnYRing), {-760, 0}, 10);
    EXPECT_THAT(box.Rotation(), IsNear(Quat::Euler(0, 20, 0)));
    EXPECT_THAT(box.GetComponent<ExposeToEditor>()->LocalEuler(), IsNear(Vec3(0, 380, 0), 0.1f));
    editor->Undo().Undo();
    EXPECT_THAT(box.Rotation(), IsNear(Quat::Identity));
}

TEST_F(RotateHandle, UnitSnappingTurnsInWholeSteps) {
    LookFrom({0, 0, -10});
    Transform& box = AddBox();
    auto& handle = AddHandle<RotationHandle>({&box});
    editor->Tools().SetUnitSnapping(true);
    // 80 pixels make 40 degrees, of which the whole steps reach 30. A frame brings just 4 degrees,
    // so the parts of a step have to add up from frame to frame.
    Swipe(OnScreen(handle, OnYRing), {-80, 0}, 10);
    EXPECT_THAT(box.Rotation(), IsNear(Quat::Euler(0, 30, 0)));
}

TEST_F(RotateHandle, TheOuterRingAndAFacingRingTurnWithThePointer) {
    LookFrom({0, 0, -10});
    for (float radius : {1.17f, 0.97f}) {
        Transform& box = AddBox();
        auto& handle = AddHandle<RotationHandle>({&box});
        // (-0.8, 0.6) is the tangent of the circle at (0.6, 0.8), since their dot product is 0.
        // All 40 pixels therefore count and give 20 degrees.
        Swipe(OnScreen(handle, Vec3(0.6f, 0.8f, 0) * radius), Vec2{-0.8f, 0.6f} * 40.f);
        EXPECT_THAT(box.Rotation(), IsNear(Quat::Euler(0, 0, 20))) << radius;
        DestroyImmediate(&handle.Object());
    }
}

TEST_F(RotateHandle, GlobalAxesIgnoreTheTargetsOwnAndSeveralTargetsCircleTheirCentre) {
    LookFrom({0, 0, -10});
    editor->Tools().SetPivotRotation(RuntimePivotRotation::Global);
    Transform &left = AddBox({-1, 0, 0}), &right = AddBox({1, 0, 0});
    const Quat tilt = Quat::Euler(0, 0, 40);
    left.SetRotation(tilt);
    auto& handle = AddHandle<RotationHandle>({&left, &right});
    // Each drag turns 45 degrees, and together they carry the left box a quarter circle around the
    // common centre, from (-1, 0, 0) to (0, 0, 1). The turn multiplies the tilt from the left
    // because it is about the world's axis.
    for (int drag = 0; drag < 2; ++drag) Swipe(OnScreen(handle, OnYRing), {-90, 0}, 3);
    EXPECT_THAT(left.Position(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(left.Rotation(), IsNear(Quat::Euler(0, 90, 0) * tilt));
}

TEST_F(RotateHandle, TheSphereTurnsFreelyUnlessItIsLocked) {
    LookFrom({0, 0, -10});
    Transform& box = AddBox();
    auto& handle = AddHandle<RotationHandle>({&box});
    Swipe(OnScreen(handle, {0.4f, 0.4f, 0}), {0, 20});
    EXPECT_THAT(box.Rotation(), IsNear(Quat::Euler(10, 0, 0)));
    box.Object().AddComponent<LockAxes>().RotationFree = true;
    // The targets are set again so that the handle takes in the lock added after its creation. The
    // swipe below must then leave the 10 degrees as they are.
    handle.SetTargets({&box});
    Swipe(OnScreen(handle, {0.4f, 0.5f, 0}), {0, 20});
    EXPECT_THAT(box.Rotation(), IsNear(Quat::Euler(10, 0, 0)));
}

} // namespace
} // namespace Quorvex::Gripworks
