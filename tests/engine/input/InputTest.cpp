/*
 * Feeds raw key, mouse and finger events and checks what Input reports frame by frame. Events take
 * effect when a frame runs, and a burst that one frame could not show truthfully is spread over
 * several. The last test replays such bursts from a table of stored events and compares a short
 * text per frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace {

using Inputs = EngineTest;

TEST_F(Inputs, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    InputFeed::MouseMove({30, 40});
    RunFrames();
    // Both events come before one frame, so the release is held back to the next; otherwise the
    // press would be lost. The mouse shows up as touch 0 as well.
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
    // The lifted finger is gone after two frames. The other one moves to index 0 but keeps id 1,
    // and the new finger gets the free id 0 at index 1. It lands 2 units from the first touch, so
    // it counts as a second tap.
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
    // Ten frames are 1/6 s, so the axis climbs by 3 per second, while the raw value is 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    Application::SetFocused(false);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
}

using Event = std::function<void()>;
Event Down(KeyCode key) {
    // Captured by value, as the event is called after the argument is gone.
    return [=] { InputFeed::Key(key, true); };
}
Event Up(KeyCode key) {
    return [=] { InputFeed::Key(key, false); };
}
Event MoveTo(Vec2 position) {
    return [=] { InputFeed::MouseMove(position); };
}

/// What a frame shows: "+Z" went down, "-Z" went up, "Z" is held; "travel" when the mouse axes moved.
std::string Seen() {
    std::string seen;
    for (const auto& [key, name] : {std::pair{KeyCode::LeftControl, "Ctrl"}, std::pair{KeyCode::LeftAlt, "Alt"},
                                    std::pair{KeyCode::Z, "Z"}, std::pair{KeyCode::Mouse0, "Click"}}) {
        // Down and up are asked before held, so a key that has just gone down shows "+". Null
        // means nothing to show, unlike the empty text of a held key.
        const char* change = Input::GetKeyDown(key) ? "+"
                             : Input::GetKeyUp(key) ? "-"
                             : Input::GetKey(key)   ? ""
                                                    : nullptr;
        if (change) seen += std::string(seen.empty() ? "" : " ") + change + name;
    }
    if (Input::GetAxis("Mouse X") != 0.f || Input::GetAxis("Mouse Y") != 0.f)
        seen += seen.empty() ? "travel" : " travel";
    return seen;
}

struct Burst {
    const char* Story;
    std::vector<Event> Before; ///< Fed a frame earlier.
    std::vector<Event> Events; ///< All fed before one frame, as while a slow frame is drawn.
    // One entry per frame to run; an empty text expects a frame that shows nothing.
    std::vector<std::string> Frames;
};

TEST_F(Inputs, EventsThatComeWithinOneFrameKeepTheirOrderAndTheirModifiers) {
    using enum KeyCode;
    // A modifier stays down until what was done with it has been shown: Ctrl is still held for
    // "Ctrl -Click" and comes up a frame later. In the first case Z comes up after Ctrl, so both
    // releases share a frame.
    const Burst bursts[] = {
        {"a key that goes down as its modifier comes up is a chord",
         {Down(LeftControl)},
         {Down(Z), Up(LeftControl), Up(Z)},
         {"Ctrl +Z", "-Ctrl -Z", ""}},
        {"a click keeps the modifier it was made with",
         {},
         {Down(LeftControl), Down(Mouse0), Up(Mouse0), Up(LeftControl)},
         {"+Ctrl +Click", "Ctrl -Click", "-Ctrl"}},
        {"travel before a press is no part of its drag", {}, {MoveTo({40, 10}), Down(Mouse0)}, {"travel", "+Click"}},
        {"travel before a modifier is not qualified by it", {}, {MoveTo({40, 10}), Down(LeftAlt)}, {"travel", "+Alt"}},
        {"what follows a modifier in the same frame is qualified by it",
         {},
         {Down(LeftControl), Down(LeftAlt), Down(Z), Down(Mouse0), MoveTo({40, 10})},
         {"+Ctrl +Alt +Z +Click", "Ctrl Alt Z Click travel"}},
    };
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.Story);
        // Clears what the previous burst left; the two frames let the releases and the move back
        // to the origin pass before anything is compared.
        InputFeed::ReleaseAll();
        InputFeed::MouseMove({});
        RunFrames(2);
        for (const Event& event : burst.Before) event();
        RunFrames();
        for (const Event& event : burst.Events) event();
        std::vector<std::string> frames;
        for (size_t frame = 0; frame < burst.Frames.size(); ++frame) {
            RunFrames();
            frames.push_back(Seen());
        }
        EXPECT_EQ(frames, burst.Frames);
    }
}

} // namespace
