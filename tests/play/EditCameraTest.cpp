/*
 * Steers the map editor's camera in mobile mode with simulated fingers and compares the
 * FPSController's transform before and after. Finger 1 stays on the joystick while drags use the
 * default finger, so both can be down at once. Speed and IsTurning run frames themselves, so each
 * reading also moves the game on.
 */
#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/camera/FPSController.h"
#include "shell/config/CurrentMapData.h"
#include "shell/services/AllServices.h"
#include "support/MapTest.h"

using Code::Logic::PlayerControl::FPSController;
using Quorvex::Gripworks::RuntimeTransformEditorInfo;

namespace {

constexpr Vec2 Middle{640.f, 360.f};
// Pixels of finger travel for a deflection of 1, so {0.f, -0.5f} moves the finger 42.5 pixels.
constexpr float RingRadius = 85.f;

class EditCamera : public MapTest {
protected:
    EditCamera() : MapTest({.Mobile = true}) { OpenMap("Map editor", "Plane"); }

    static Transform& Rig() { return Scenes::Find<FPSController>()->GetTransform(); }

    void HoldJoystick(Vec2 deflection) {
        // Lifting the finger first lets a test call this again: each hold begins with a new press
        // at the centre.
        game.Release(1);
        game.PressAt(game.PointOf("Joystick"), 1);
        game.MoveTo(game.PointOf("Joystick") + deflection * RingRadius, 1);
        game.RunFrames();
    }
    float Speed() {
        const Vec3 before = Rig().Position();
        game.RunFrames();
        // A frame counts as 1/60 s, so a step of 1/3 unit reads as a speed of 20.
        return Distance(before, Rig().Position()) * 60.f;
    }
    bool IsTurning() {
        const Quat before = Rig().Rotation();
        game.RunFrames(5);
        return before != Rig().Rotation();
    }
};

TEST_F(EditCamera, SpeedFollowsTheDeflectionAndRampsUpAtTheRim) {
    HoldJoystick({0.f, -0.14f});
    EXPECT_EQ(Speed(), 0.f);
    HoldJoystick({0.f, -0.5f});
    EXPECT_NEAR(Speed(), 20.f, 0.1f);
    // Past the rim the deflection counts as 1: speed 40 at first, 150 once the hold has lasted.
    // Inside the rim speed is 40 times the deflection, so 0.9 gives 36.
    HoldJoystick({1.5f, 0.f});
    game.RunSeconds(1.2f);
    EXPECT_NEAR(Speed(), 40.f, 0.1f);
    game.RunSeconds(1.1f);
    EXPECT_NEAR(Speed(), 150.f, 0.5f);
    HoldJoystick({0.9f, 0.f});
    EXPECT_NEAR(Speed(), 36.f, 0.2f);
}

TEST_F(EditCamera, ItStopsAtTheGroundAndAtStraightDown) {
    game.Drag({640.f, 700.f}, {640.f, 10.f});
    game.Drag({640.f, 700.f}, {640.f, 10.f});
    EXPECT_THAT(Rig().Forward(), IsNear(Vec3::Down));
    HoldJoystick({0.f, 1.f});
    game.RunSeconds(1.f);
    EXPECT_NEAR(Rig().Position().y, 0.7f, 0.2f);
}

TEST_F(EditCamera, APitchJustAboveTheHorizonIsKept) {
    // 350 degrees is the same pitch as -10; limiting it as a large positive angle would turn the
    // view.
    Rig().SetEulerAngles({350.f, 0.f, 0.f});
    Scenes::Find<FPSController>()->Initialize(
        Code::Services::AllServices::Container().Single<Code::Services::Input::IInputService>());
    game.RunFrames();
    EXPECT_NEAR(Rig().EulerAngles().x, 350.f, 0.01f);
}

TEST_F(EditCamera, ADragEndsWhenItsFingerIsCancelledOrTheGamePauses) {
    for (const auto interrupt : {InputFeed::ReleaseAll, +[] { Application::SetPaused(true); }}) {
        const Quat start = Rig().Rotation();
        game.PressAt(Middle);
        game.MoveTo(Middle + Vec2{40.f, 0.f});
        game.MoveTo(Middle + Vec2{80.f, 0.f});
        interrupt();
        game.RunFrames(2);
        EXPECT_NE(Rig().Rotation(), start);
        // The finger reports again after the interruption; a drag still alive would turn the
        // camera by these 80 pixels.
        InputFeed::FingerMove(0, Middle);
        EXPECT_FALSE(IsTurning());
    }
}

TEST_F(EditCamera, ButtonsAndHandlesKeepTheirFingers) {
    const Quat start = Rig().Rotation();
    game.Drag(game.PointOf("Objects"), Middle);
    EXPECT_THAT(Rig().Rotation(), IsNear(start));

    HoldJoystick({0.5f, 0.f});
    RuntimeTransformEditorInfo::DraggingHandle = true;
    game.Drag(Middle, Middle * 1.3f);
    game.MoveTo(game.PointOf("Joystick") + Vec2{60.f, 0.f}, 1);
    game.RunFrames();
    RuntimeTransformEditorInfo::DraggingHandle = false;
    EXPECT_THAT(Rig().Rotation(), IsNear(start));
    // Finger 1 is still down 60 pixels out, about 0.7 of the ring, yet nothing moves: the handle
    // drag ended the joystick's hold instead of suspending it.
    EXPECT_EQ(Speed(), 0.f);
}

} // namespace
