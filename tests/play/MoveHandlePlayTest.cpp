/*
 * Drives the move handle of the map editor by touch and checks what a drag may change. The fixture
 * works in mobile mode and turns points of the world into points of the screen through the camera
 * under the FPS controller, so a press lands where the arrow is seen. A tap on a new ramp wakes
 * its handle, and the drags start from there. The last test goes round the tap and enables a
 * handle directly in another mode.
 */
#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/handles/move/PositionHandle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "shell/camera/FPSController.h"
#include "support/MapTest.h"

using namespace Quorvex::Gripworks;

namespace {

class MovingPlacedObjects : public MapTest {
protected:
    MovingPlacedObjects() : MapTest({.Mobile = true}) {}

    static Camera& EditCamera() {
        return *Scenes::Find<Code::Logic::PlayerControl::FPSController>()->GetComponentInChildren<Camera>();
    }
    static Vec2 PointOf(Vec3 world) { return EditCamera().WorldToScreenPoint(world).XY(); }

    // The ramp stands 16 along z and 4 to the left of the camera, at height zero. The tap aims 0.3
    // above its base to hit the body, and two frames pass before the handle is used.
    PositionHandle& SelectANewRamp() {
        OpenMap("Map editor", "Plane");
        const Vec3 place = EditCamera().GetTransform().Position().WithY(0.f) + Vec3(-4, 0, 16);
        SceneObject& ramp = Spawn("ramp", place);
        game.TapAt(PointOf(place + Vec3::Up * 0.3f));
        game.RunFrames(2);
        return *ramp.GetComponent<PositionHandle>();
    }

    // The distance follows the handle's own unit at this camera: with a unit of 2, the grip lies
    // 1.6 to the right of the handle.
    static Vec3 OnXArrow(const PositionHandle& handle) {
        return handle.Position() + Vec3::Right * 0.8f * handle.Appearance->HandleUnit(handle.Position(), EditCamera());
    }
};

TEST_F(MovingPlacedObjects, ATappedRampFollowsItsArrowWhileTheCameraStandsStill) {
    PositionHandle& handle = SelectANewRamp();
    ASSERT_TRUE(handle.IsAwake());
    const Mat4 view = EditCamera().GetTransform().LocalToWorld();
    // Both points are taken before the press, because the drag changes the position they come
    // from.
    const Vec3 start = handle.Position(), grip = OnXArrow(handle);

    game.PressAt(PointOf(grip));
    game.MoveTo(PointOf(grip + Vec3(3, 0, 0)));
    game.Screenshot("move-handle");
    // Across the joystick, which must not take the finger either.
    game.MoveTo(game.PointOf("Joystick"));
    game.RunSeconds(0.3f);
    // The finger first went 3 to the right, so an x below the start shows that the handle followed
    // it onto the joystick.
    EXPECT_LT(handle.Position().x, start.x);
    game.Release();

    EXPECT_EQ(EditCamera().GetTransform().LocalToWorld(), view);
    // With x set back to the start, the comparison covers y and z, which a drag along the x arrow
    // must leave alone.
    EXPECT_THAT(handle.Position().WithX(start.x), IsNear(start));
    EXPECT_TRUE(handle.IsAwake());

    // Once the arrow is released, a drag has to turn the camera again.
    game.Drag({700, 500}, {800, 500}, 20);
    EXPECT_NE(EditCamera().GetTransform().LocalToWorld(), view);
}

TEST_F(MovingPlacedObjects, LeavingTheMapInMidDragLocksNothingInTheNextOne) {
    // The finger is still down when the scene changes, so no release clears the drag.
    game.PressAt(PointOf(OnXArrow(SelectANewRamp())));
    ASSERT_TRUE(RuntimeTransformEditorInfo::DraggingHandle);
    game.LoadScene("Menu");
    EXPECT_FALSE(RuntimeTransformEditorInfo::DraggingHandle);
}

TEST_F(MovingPlacedObjects, InSandboxAHandleThatIsSwitchedOnStaysInert) {
    OpenMap("Sandbox", "Plane");
    auto& handle = *Spawn("ramp", {0, 0, 30}).GetComponent<PositionHandle>();
    handle.SetEnabled(true);
    game.RunFrames(3);
    EXPECT_FALSE(handle.IsAwake());
}

} // namespace
