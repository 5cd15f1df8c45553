#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace {

using Inputs = EngineTest;

TEST_F(Inputs, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    InputFeed::MouseMove({30, 40});
    InputFeed::Key(KeyCode::Mouse0, true);
    InputFeed::Key(KeyCode::Mouse0, false);
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, (Vec2{30, 40}));
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Inputs, FingersKeepTheirIdsAndFreedIdsAreReused) {
    InputFeed::FingerDown(900, {10, 10});
    InputFeed::FingerDown(901, {500, 10});
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButton(1));
    InputFeed::FingerUp(900);
    RunFrames(2);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
    InputFeed::FingerDown(902, {12, 10});
    RunFrames();
    EXPECT_EQ(Input::GetTouch(1).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).TapCount, 2);
}

TEST_F(Inputs, AxesRampAndLosingFocusLetsGoOfEverything) {
    InputFeed::Key(KeyCode::D, true);
    InputFeed::FingerDown(1, {5, 5});
    RunFrames(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    Application::SetFocused(false);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
}

} // namespace
