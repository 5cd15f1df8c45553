/*
 * Runs the scene view on a simulated phone and checks that fingers can select, orbit, zoom, pan
 * and fly without these getting in each other's way. Gestures go straight to the screen, while the
 * mode buttons of the panel are tapped by name. The last test swaps the panel's binding for a
 * simpler one that reuses two of its buttons.
 */
#include "SceneViewTest.h"
#include "editor/scene/touch/RuntimeSceneMobileInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"

namespace Quorvex::Gripworks {
namespace {

using namespace Vircom;
using testing::ElementsAre;
using Mode = MobileSceneControls::Mode;

class SceneTouch : public SceneViewTest {
protected:
    // The mobile option makes the base class add the touch input that Panel reads.
    SceneTouch() : SceneViewTest({.Mobile = true}) {}

    // Valid only while the scene has its MobileSceneInput, which the last test destroys.
    MobileSceneControls& Panel() const { return *scene->GetComponent<MobileSceneInput>()->m_sceneControls; }
    void Tap(const Button* button) { game.Tap(button->Object().Name); }

    // The fingers start 100 pixels apart and end 100 + pixels apart; the first finger stays still.
    void Pinch(float pixels) {
        game.PressAt({600, 300});
        game.PressAt({700, 300}, 1);
        game.MoveTo({700 + pixels, 300}, 1);
        game.Release(1);
        game.Release();
    }
};

TEST_F(SceneTouch, ATapSelectsButADragOrbitsInstead) {
    Transform& box = AddBox();
    // 360 pixels make a quarter turn, half the speed of the mouse.
    game.Drag({280, 360}, {640, 360});
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(-10, 4, 0), 0.02f));
    EXPECT_THAT(Selected(), testing::IsEmpty());
    Click(box);
    EXPECT_THAT(Selected(), ElementsAre(&box));
    game.Screenshot("scene/touch");
}

TEST_F(SceneTouch, TwoFingersZoomAndLosingTheWindowEndsTheGesture) {
    // Spreading the fingers from 100 to 200 pixels halves the distance to the pivot.
    Pinch(100);
    EXPECT_THAT(Eye().Position(), IsNear(Start * 0.5f, 0.02f));
    // The finger is still down when the window is lost.
    game.PressAt(EmptySpot);
    EXPECT_TRUE(editor->Tools().IsViewing());
    editor->ActivateWindow(nullptr);
    EXPECT_FALSE(editor->Tools().IsViewing());
}

TEST_F(SceneTouch, AHandleTakesTheFingerFromTheCameraEvenRightAfterATapOnTheGizmo) {
    Transform& box = AddBox();
    Click(box);
    game.TapAt(Screen::Size() - scene->SceneGizmo()->Size / 2.f);
    game.RunFrames(2);
    EXPECT_TRUE(camera->Orthographic);
    // Starts just two frames after the gizmo's tap. The box moves by 2 and the camera stays, so
    // the finger went to the handle alone.
    Drag(*scene->PositionHandle(), {0.7f, 0, 0}, {2, 0, 0});
    EXPECT_THAT(box.Position(), IsNear(Vec3(2, 0, 0), 0.01f));
    EXPECT_THAT(Eye().Position(), IsNear(Start));
    EXPECT_THAT(Selected(), ElementsAre(&box));
}

TEST_F(SceneTouch, ThePanelPansLooksAroundAndResetsTheView) {
    const Vec2 origin = game.PointOf(Vec3::Zero);
    Tap(Panel().m_panModeButton);
    game.Drag(origin, origin + Vec2{100, 50});
    EXPECT_THAT(game.PointOf(Vec3::Zero), IsNear(origin + Vec2{100, 50}, 0.5f));
    // Leaves pan mode and returns the view to Start, which the checks below compare with.
    Tap(Panel().m_cancelButton);
    Tap(Panel().m_resetPositionButton);

    Tap(Panel().m_orbitModeButton);
    // In this mode the view turns on the spot: 120 pixels give 30 degrees while the camera stays
    // at Start.
    game.Drag(origin, origin + Vec2{120, 0});
    game.RunSeconds(1.f);
    EXPECT_NEAR(Eye().EulerAngles().y, 30.f, 0.1f);
    EXPECT_THAT(Eye().Position(), IsNear(Start, 0.02f));

    game.TapAt(origin);
    // The second press is held down, which turns the double tap into flying forward.
    game.PressAt(origin);
    game.RunSeconds(0.5f);
    EXPECT_GT(Dot(Eye().Position() - Start, Eye().Forward()), 2.f) << "a held double tap flies";
}

TEST_F(SceneTouch, ABoxSelectionReturnsToTheModeBeforeAndThePanelCannotStickInPan) {
    Transform& box = AddBox();
    Tap(Panel().m_boxSelectionButton);
    game.Drag(game.PointOf({-2, 2, 0}), game.PointOf({2, -2, 0}));
    EXPECT_THAT(Selected(), ElementsAre(&box));
    EXPECT_THAT(Eye().Position(), IsNear(Start));
    // One box is enough to leave box selection and fall back to the mode used before it.
    EXPECT_EQ(Panel().CurrentMode(), Mode::Orbit);

    Tap(Panel().m_panModeButton);
    // Pan is chosen before the switch to orthographic and box selection on top of it, so the panel
    // has several modes to go back through. After the last cancel it has to be in Orbit.
    scene->SetIsOrthographic(true);
    Tap(Panel().m_boxSelectionButton);
    Tap(Panel().m_cancelButton);
    scene->SetIsOrthographic(false);
    Tap(Panel().m_cancelButton);
    EXPECT_EQ(Panel().CurrentMode(), Mode::Orbit);
}

TEST_F(SceneTouch, TheSimpleSchemeOrbitsAfterItsButtonUntilItIsCancelled) {
    // Taken first, because Panel cannot be called once its input is destroyed. The former focus
    // button serves as the rotate button.
    const Ref<Button> rotate = Panel().m_focusButton, cancel = Panel().m_cancelButton;
    DestroyImmediate(&Panel());
    DestroyImmediate(scene->GetComponent<MobileSceneInput>());
    auto& binding = scene->Object().AddComponent<RuntimeSceneMobileInput>();
    binding.m_rotateButton = rotate;
    binding.m_cancelButton = cancel;
    rotate->Interactable = true;
    game.RunFrames();

    Tap(rotate);
    // This scheme turns more slowly: 900 pixels for 90 degrees.
    game.Drag({200, 400}, {1100, 400});
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(-10, 4, 0), 0.02f));
    Tap(cancel);
    // Cancelling ends orbiting but not pinching. Here 50 pixels already halve the distance, where
    // the other scheme took 100.
    Pinch(50);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(-5, 2, 0), 0.02f));
    EXPECT_FALSE(editor->Tools().IsViewing());
}

} // namespace
} // namespace Quorvex::Gripworks
