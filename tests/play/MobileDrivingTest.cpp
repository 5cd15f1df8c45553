/*
 * Drives with fingers under each of the three steering schemes: buttons, wheel and tilt.
 * TakeTheWheel sets a player in a parked car, then a test presses or tilts and reads both the
 * steering value and how far the car really turned. The chosen scheme lives in the preferences, so
 * it outlasts a restart, and a bad stored value has to be survived. The last test uses a whole map
 * instead, to see a window cover the controls.
 */
#include "engine/input/InputFeed.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "support/MapTest.h"
#include "support/WatchedDrive.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/PlayerController.h"
#include "world/World.h"
#include "world/kit/UiKit.h"

using namespace Zelvan;

namespace {

constexpr int LeftThumb = 0, RightThumb = 1;

class MobileDriving : public WatchedDrive {
protected:
    MobileDriving() : WatchedDrive({.Mobile = true}) {}

    // The watching camera is removed at once, before the player's own objects are created. The
    // event system is what carries touches to the controls, and the three frames let everything
    // start.
    void TakeTheWheel() {
        Park("hatchback");
        DestroyImmediate(&eye->Object());
        UiKit::AddEventSystem();
        PlayerController::Create().Initialize(car);
        game.RunFrames(3);
    }
    static const CarControllerInput& Controls() { return *Scenes::Find<CarControllerInput>(); }
    /// In degrees to the right, while the other thumb is on the gas.
    float TurnWithinThreeSeconds() {
        // This thumb is still down when the method returns. DeltaAngle turns a heading of 340
        // degrees into -20, so a left turn is negative.
        game.Press("Gas", RightThumb);
        game.RunSeconds(3.f);
        EXPECT_GT(car->CurrentSpeed, 2.f);
        return Math::DeltaAngle(0.f, car->GetTransform().EulerAngles().y);
    }
};

TEST_F(MobileDriving, ButtonsSteerAndAThumbCanSlideBetweenThem) {
    TakeTheWheel();
    EXPECT_FALSE(game.IsShown("Get out"));
    game.Press("Steer left", LeftThumb);
    EXPECT_LT(TurnWithinThreeSeconds(), -20.f);
    game.Screenshot("mobile-buttons");
    // The thumb moves without lifting, so the button it enters must take over the touch.
    game.MoveTo(game.PointOf("Steer right"), LeftThumb);
    EXPECT_EQ(Controls().TargetHorizontal, 1.f);

    // A third finger changes the scheme while the right thumb is still on the gas. That pedal
    // never sees a release, so the change itself has to clear it.
    game.Press("Steering scheme", 2);
    game.Release(2);
    EXPECT_EQ(Controls().Acceleration(), 0.f) << "the old scheme lets go of its pedal";
}

TEST_F(MobileDriving, TheWheelFollowsAThumbAndCentresItself) {
    TakeTheWheel();
    game.Tap("Steering scheme");
    EXPECT_EQ(game.TextOf("Steering scheme"), "Wheel");
    game.PressAt(game.PointOf("Steering column", {0.5f, 0.9f}), LeftThumb);
    // From the middle of one edge to the middle of the next, the thumb goes a quarter of the way
    // round and yields 0.75. In proportion, full lock would take 120 degrees.
    game.MoveTo(game.PointOf("Steering column", {0.9f, 0.5f}), LeftThumb);
    game.RunFrames(2);
    EXPECT_NEAR(Controls().TargetHorizontal, 0.75f, 0.02f);
    EXPECT_GT(TurnWithinThreeSeconds(), 20.f);
    game.Screenshot("mobile-wheel");
    game.Release(LeftThumb);
    game.RunSeconds(0.6f);
    EXPECT_NEAR(Controls().TargetHorizontal, 0.f, 0.05f);
}

TEST_F(MobileDriving, TiltSteersBeyondItsDeadZoneAndTheChoiceIsRemembered) {
    TakeTheWheel();
    game.Tap("Steering scheme");
    game.Tap("Steering scheme");
    game.Tap("Open commands");
    // The car and the world must be made again after this; only what was stored brings the tilt
    // scheme back.
    game.Restart();
    RegisterWorld();
    TakeTheWheel();
    EXPECT_EQ(game.TextOf("Steering scheme"), "Tilt");
    game.Tap("Hazard lights");
    EXPECT_EQ(car->GetComponent<CarLighting>()->TurnsState(), TurnsStates::Alarm);

    // The values fit a straight line from 0 at 5 degrees to 1 at 50: for 27.5 it gives (27.5 - 5)
    // / 45 = 0.5, with the sign of the tilt.
    for (const auto& [degrees, steering] : {std::pair{4.f, 0.f}, {50.f, 1.f}, {-27.5f, -0.5f}}) {
        InputFeed::Acceleration({degrees / 90.f, 0.f, 0.f});
        game.PressAt(game.PointOf("Hand brake"), LeftThumb);
        game.RunFrames(2);
        EXPECT_NEAR(Controls().TargetHorizontal, steering, 0.001f) << degrees;
        game.Release(LeftThumb);
    }
    // The last tilt, -27.5 degrees, is still in force, so the car bears left.
    EXPECT_LT(TurnWithinThreeSeconds(), -15.f);
    game.Screenshot("mobile-tilt");
}

TEST_F(MobileDriving, AStoredSchemeThatDoesNotExistHidesAllUntilTheNextIsChosen) {
    // Must be stored before the controls are made. With three schemes, the tap moves on to (7 + 1)
    // % 3 = 2, which exists.
    Preferences::SetInt("MobileControlsIndex", 7);
    TakeTheWheel();
    EXPECT_FALSE(game.IsShown("Gas"));
    game.Tap("Steering scheme");
    EXPECT_TRUE(game.IsShown("Gas"));
    EXPECT_EQ(Preferences::GetInt("MobileControlsIndex"), 8 % 3);
}

class MobileSandbox : public MapTest {
protected:
    MobileSandbox() : MapTest({.Mobile = true}) {}
};

TEST_F(MobileSandbox, AWindowCoversTheDrivingControls) {
    OpenMap("Sandbox", "Plane");
    EXPECT_TRUE(game.CanTap("Gas"));
    game.Tap("TopButtons/Vehicles");
    EXPECT_FALSE(game.CanTap("Gas"));
    game.Tap("Drive");
    game.RunSeconds(0.5f);
    EXPECT_TRUE(game.CanTap("Gas"));
}

} // namespace
