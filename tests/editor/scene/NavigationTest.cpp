/*
 * Drives the camera of the scene view with simulated mouse, wheel and keys, and checks where it
 * ends up, what it looks at and whether viewing has ended. Expected positions are mostly worked
 * out from Start, the fixture's first camera position. Many moves are animated, so tests let some
 * time pass before they measure. The last tests cover the orientation gizmo and the grid, the
 * latter by counting pixels in screenshots.
 */
#include "SceneViewTest.h"
#include "engine/platform/Screen.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;

class SceneNavigation : public SceneViewTest {
protected:
    // The pointer is in place before the button goes down, since the press decides which point is
    // grabbed.
    void DragWith(KeyCode button, Vec2 from, Vec2 travel) {
        game.MoveTo(from);
        game.KeyDown(button);
        game.MoveTo(from + travel);
        game.KeyUp(button);
    }

    /// Where the orientation gizmo shows the middle of an arm.
    Vec2 OnGizmo(Vec3 arm) const {
        constexpr float ArmPixels = 24.f;
        // The gizmo's centre lies half its size in from the top right corner. The arm is turned
        // into the camera's space and its depth dropped, so Vec3::Zero gives the centre itself.
        return Screen::Size() - scene->SceneGizmo()->Size / 2.f + Eye().InverseTransformDirection(arm).XY() * ArmPixels;
    }

    // The place is worked out anew for each click because the arms turn with the view. The wait
    // lets the camera finish turning.
    void ClickGizmo(Vec3 arm) {
        game.MoveTo(OnGizmo(arm));
        game.TapAt(OnGizmo(arm));
        game.RunSeconds(0.8f);
    }

    int GridPixels(const char* shot) {
        game.RunSeconds(0.3f);
        const auto image = game.Screenshot(shot);
        // The top rows hold the gizmo.
        const auto below = std::span(image->Pixels()).first(size_t(image->Width()) * 560);
        // The background's red is 0x30 = 48, below the limit of 60, so the empty view counts as 0.
        return int(std::ranges::count_if(below, [&](Color32 pixel) { return pixel.r > 60; }));
    }
};

TEST_F(SceneNavigation, AltAndTheLeftButtonOrbitThePivotAndSelectNothing) {
    AddBox();
    game.MoveTo({640, 360});
    game.KeyDown(KeyCode::LeftAlt);
    // 180 pixels make a quarter turn, half a degree for each, which takes (0, 4, -10) to (-10, 4,
    // 0) at the same height. The drag starts on the box, yet must not select it.
    game.Drag({640, 360}, {820, 360});
    game.KeyUp(KeyCode::LeftAlt);
    game.RunSeconds(0.5f);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(-10, 4, 0), 0.02f));
    EXPECT_THAT(scene->Pivot(), IsNear(Vec3::Zero, 0.02f));
    EXPECT_THAT(Selected(), testing::IsEmpty());
    EXPECT_FALSE(editor->Tools().IsViewing());
}

// An invisible trigger volume, such as a button's reach, is not what the pointer grabs: the ground seen through it is.
TEST_F(SceneNavigation, APanKeepsTheGrabbedPointUnderThePointer) {
    const Vec3 grabbed{2, 0, 1};
    const Vec2 from = game.PointOf(grabbed), travel{-200, 80};
    DragWith(KeyCode::Mouse2, from, travel);
    EXPECT_THAT(game.PointOf(grabbed), IsNear(from + travel, 0.5f));

    // With the view tool the left button pans too, and the reverse drag brings the camera back to
    // Start.
    game.PressKey(KeyCode::Q);
    game.Drag(from + travel, from);
    EXPECT_THAT(Eye().Position(), IsNear(Start, 0.02f));

    SceneObject& reach = SceneObject::Create("Reach");
    reach.GetTransform().SetPosition(grabbed);
    auto& volume = reach.AddComponent<BoxCollider>();
    // The volume's near side is closer to the camera than the ground. A pan measured at that depth
    // would be too short, and the grabbed point would lag behind the pointer.
    volume.SetSize({3.f, 3.f, 3.f});
    volume.SetIsTrigger(true);
    DragWith(KeyCode::Mouse2, from, travel);
    EXPECT_THAT(game.PointOf(grabbed), IsNear(from + travel, 0.5f)) << "through a trigger volume";
}

TEST_F(SceneNavigation, TheWheelZoomsAlongTheViewAndWithAltTowardsThePointer) {
    // The pointer is off the centre to show that the plain wheel ignores it.
    game.MoveTo({900, 360});
    game.Scroll(1);
    EXPECT_THAT(Eye().Position().Normalized(), IsNear(Start.Normalized()));
    // One step leaves 1 - 0.1 * 50 / 60, about 0.917 of the distance: 10.77 becomes 9.87.
    EXPECT_NEAR(Eye().Position().Length(), Start.Length() * (1.f - 0.1f * 50.f / 60.f), 0.01f);

    // A point on the pointer's ray stays under the pointer as long as the camera moves along that
    // ray.
    const Vec3 aimedAt = camera->ScreenPointToRay({900, 360}).PointAt(20.f);
    game.KeyDown(KeyCode::LeftAlt);
    game.Scroll(2);
    EXPECT_GT(Eye().Position().x, 0.3f);
    EXPECT_THAT(game.PointOf(aimedAt), IsNear(Vec2{900, 360}, 1.f));
}

TEST_F(SceneNavigation, TheRightButtonFliesAndLooksAroundWithoutChangingTheTool) {
    const Vec3 ahead = Eye().Forward();
    game.MoveTo(EmptySpot);
    game.KeyDown(KeyCode::Mouse1);
    game.HoldKey(KeyCode::W, 0.4f);
    game.RunSeconds(1.f);
    EXPECT_THAT(Eye().Position(), IsNear(Start + ahead * 5.f, 0.3f));
    game.MoveTo(EmptySpot + Vec2{60, 0});
    // E picks the rotation tool at other times. With the right button held it must leave the Move
    // tool alone. The 60 pixels before it turn the view by 30 degrees.
    game.HoldKey(KeyCode::E, 1.f);
    EXPECT_NEAR(Eye().EulerAngles().y, 30.f, 0.1f);
    EXPECT_EQ(editor->Tools().Current(), RuntimeTool::Move);

    // The right button is still down here, so it is the loss of the window that ends viewing.
    editor->ActivateWindow(nullptr);
    EXPECT_FALSE(editor->Tools().IsViewing());
}

TEST_F(SceneNavigation, FocusFramesTheSelectionOrEverythingAndAutoFocusFollows) {
    const Quat view = Eye().Rotation();
    Transform& box = AddBox({3, 0, 0});
    AddBox({-7, 0, 0});
    Click(box);
    game.PressKey(KeyCode::F);
    game.RunSeconds(0.5f);
    // The box ends up 2 units ahead, seen from the old angle.
    EXPECT_THAT(Eye().Position(), IsNear(box.Position() - view * Vec3::Forward * 2.f, 0.02f));

    editor->Tools().SetAutoFocus(true);
    box.SetPosition({4, 0, 0});
    game.RunSeconds(0.5f);
    EXPECT_THAT(scene->Pivot(), IsNear(box.Position(), 0.02f));

    // Shift frames everything: boxes at x = 4 and x = -7 have their middle at -1.5.
    game.KeyDown(KeyCode::LeftShift);
    game.PressKey(KeyCode::F);
    game.RunSeconds(0.5f);
    EXPECT_THAT(scene->Pivot(), IsNear(Vec3(-1.5f, 0, 0), 0.02f));
    EXPECT_THAT(Eye().Rotation(), IsNear(view));
}

TEST_F(SceneNavigation, TheCameraStaysInsideItsSphereAndKeepsItsViewFromThePivotItself) {
    scene->BoundingSphereRadius = 12.f;
    game.MoveTo(EmptySpot);
    // Start is about 10.8 from the pivot, so ten steps back run into the sphere at 12.
    game.Scroll(-10);
    EXPECT_THAT(Eye().Position(), IsNear(Start.Normalized() * 12.f, 0.02f));

    const Quat view = Eye().Rotation();
    // A camera on its own pivot has no direction to look in, so it has to keep the old rotation.
    scene->SetCameraPosition(scene->Pivot());
    game.RunFrames(3);
    EXPECT_THAT(Eye().Rotation(), IsNear(view));
}

TEST_F(SceneNavigation, TheGizmosArmsTurnTheViewAndItsCentreSwitchesTheProjection) {
    AddBox();
    game.MoveTo(OnGizmo(Vec3::Right));
    EXPECT_GT(CountPixels(*game.Screenshot("scene/gizmo"), colors.SelectionColor), 20);
    for (Vec3 arm : {Vec3::Right, Vec3::Up, Vec3::Back}) {
        ClickGizmo(arm);
        EXPECT_THAT(Eye().Position(), IsNear(arm * Start.Length(), 0.02f));
        EXPECT_THAT(Eye().Forward(), IsNear(-arm));
    }
    for (bool orthographic : {true, false}) {
        // The centre works as a switch: the first click turns orthographic on, the second off.
        ClickGizmo(Vec3::Zero);
        EXPECT_EQ(camera->Orthographic, orthographic);
    }
}

TEST_F(SceneNavigation, TheGridShowsAtEveryHeightButFadesAtEyeLevelUnlessItCanFaceTheView) {
    EXPECT_GT(GridPixels("scene/grid"), 10000);
    scene->SetCameraPosition(Start * 30.f);
    EXPECT_GT(GridPixels("scene/gridFar"), 10000);
    // At height 0 the camera sees the ground edge-on, so no grid line may remain. The orthographic
    // view below shows a grid from the same place.
    scene->SetCameraPosition({0, 0, -10});
    EXPECT_EQ(GridPixels("scene/gridLevel"), 0);
    scene->SetIsOrthographic(true);
    EXPECT_GT(GridPixels("scene/gridOrthographic"), 10000);
    scene->SetIsGridVisible(false);
    EXPECT_EQ(GridPixels("scene/gridOff"), 0);
}

} // namespace
} // namespace Quorvex::Gripworks
