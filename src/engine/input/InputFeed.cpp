#include "engine/input/InputFeed.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>

#include "engine/core/Time.h"
#include "engine/input/InputState.h"

namespace InputFeed {
namespace {

constexpr int64_t MouseFinger = std::numeric_limits<int64_t>::min();
constexpr double MultiTapSeconds = 0.3;
constexpr float MultiTapPixels = 40.f;
constexpr float PadDeadZone = 0.15f;

/// Applies an event, or returns false to leave it, and all after it, for the next frame.
using PendingEvent = std::function<bool()>;

struct Feed {
    std::deque<PendingEvent> Pending;
    /// The keys and buttons that are really held, and those that changed in this frame.
    InputState::Keys::Bits Held, Changed;
    /// Something that a held modifier qualifies has happened in this frame: another key, a button, travel or the wheel.
    bool Qualified = false;
    /// The pointer has travelled in this frame.
    bool Travelled = false;
    Vec2 Mouse;
    /// The device's own number for each listed touch.
    std::vector<int64_t> Fingers;
    Touch LastTap;
    double LastTapAt = -1.0;
} feed;

InputState& State() { return InputState::Get(); }

template <class Apply> void Queue(Apply apply) {
    feed.Pending.push_back([apply] {
        apply();
        return true;
    });
}

Touch* TouchOf(int64_t finger) {
    const auto found = std::ranges::find(feed.Fingers, finger);
    return found == feed.Fingers.end() ? nullptr : &State().Touches[size_t(found - feed.Fingers.begin())];
}

bool BeginTouch(int64_t finger, Vec2 position) {
    if (const Touch* listed = TouchOf(finger)) return !listed->IsOver();
    Touch touch{.Position = position, .FromMouse = finger == MouseFinger};
    while (Input::FindTouch(touch.FingerId)) ++touch.FingerId;
    if (Time::Real() - feed.LastTapAt < MultiTapSeconds && Distance(position, feed.LastTap.Position) < MultiTapPixels)
        touch.TapCount = feed.LastTap.TapCount + 1;
    State().Touches.push_back(touch);
    State().FingerSeen |= !touch.FromMouse;
    feed.Fingers.push_back(finger);
    return true;
}

bool MoveTouch(int64_t finger, Vec2 position) {
    Touch* touch = TouchOf(finger);
    if (!touch || touch->Position == position) return true;
    // A press or a release is seen where it happened.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) return false;
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    touch->Phase = TouchPhase::Moved;
    return true;
}

bool EndTouch(int64_t finger) {
    Touch* touch = TouchOf(finger);
    if (!touch || touch->IsOver()) return true;
    if (touch->Phase == TouchPhase::Began) return false;
    touch->Phase = TouchPhase::Ended;
    feed.LastTap = *touch;
    feed.LastTapAt = Time::Real();
    return true;
}

bool IsModifier(KeyCode key) { return key >= KeyCode::RightShift && key <= KeyCode::AltGr; }
bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2; }

/// A frame is read as one moment: a modifier that changes after a key, a click or travel would otherwise qualify
/// them wrongly (Z then Control up reads as a bare Z), and travel before a press would count as its drag.
bool BelongsToNextFrame(KeyCode key, bool down) {
    if (IsModifier(key)) return feed.Qualified;
    return down && IsMouseButton(key) && feed.Travelled;
}

bool ChangeKey(KeyCode key, bool down) {
    const auto bit = size_t(key);
    if (key == KeyCode::None || bit >= feed.Held.size()) return true;
    if (feed.Held[bit] != down) {
        if (feed.Changed[bit] || BelongsToNextFrame(key, down)) return false;
        if (key == KeyCode::Mouse0 && !(down ? BeginTouch(MouseFinger, feed.Mouse) : EndTouch(MouseFinger)))
            return false;
        feed.Held[bit] = down;
        feed.Changed[bit] = true;
    }
    if (down && key < KeyCode::Mouse0) State().TypedKeys.push_back(key);
    feed.Qualified |= !IsModifier(key);
    return true;
}

bool MoveMouse(Vec2 position, Vec2 travel) {
    if (!MoveTouch(MouseFinger, position)) return false;
    feed.Mouse = position;
    if (State().Mobile && !TouchOf(MouseFinger)) return true;
    State().Pointer = position;
    State().PointerTravel += travel;
    if (travel != Vec2::Zero) feed.Travelled = feed.Qualified = true;
    return true;
}

void AgeTouches() {
    std::vector<Touch>& touches = State().Touches;
    for (size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsOver()) {
            touches.erase(touches.begin() + ptrdiff_t(i));
            feed.Fingers.erase(feed.Fingers.begin() + ptrdiff_t(i));
        } else {
            touches[i].Phase = TouchPhase::Stationary;
            touches[i].DeltaPosition = Vec2::Zero;
        }
    }
}

/// One finger holds the left button, two the right one as well, and three all of them.
void PublishButtons() {
    InputState& state = State();
    InputState::Keys::Bits held = feed.Held;
    size_t button = size_t(KeyCode::Mouse0);
    for (const Touch& touch : state.Touches)
        if (!touch.IsOver() && button <= size_t(KeyCode::Mouse2)) held[button++] = true;
    state.Buttons = {held, held & ~state.Buttons.Held, ~held & state.Buttons.Held};

    if (state.Touches.empty()) return;
    const Touch& first = state.Touches.front();
    state.Pointer = first.Position;
    if (!first.FromMouse) state.PointerTravel += first.DeltaPosition;
}

/// A worn stick or trigger does not come quite back to rest. Near rest it reads 0; beyond, the reading rises evenly
/// from 0 to full, so that a push starts gently rather than with a jump.
float WithoutDrift(PadAxis axis, float value) {
    if (axis < PadAxis::LeftX || axis > PadAxis::RightTrigger) return value;
    return Math::Sign(value) * Math::InverseLerp(PadDeadZone, 1.f, std::abs(value));
}

void SmoothAxes() {
    for (auto& [name, axis] : State().Axes) {
        const float direction = State().KeyDirection(axis.Binding);
        if (direction * axis.Smoothed < 0.f) axis.Smoothed = 0.f;
        axis.Smoothed = Math::MoveTowards(axis.Smoothed, direction, axis.Binding.Speed * Time::UnscaledDelta());
    }
}

} // namespace

void Key(KeyCode key, bool down) {
    feed.Pending.push_back([=] { return ChangeKey(key, down); });
}

void Text(std::string utf8) {
    // Editing keys and text are two lists, so their order is kept by giving them different frames.
    feed.Pending.push_back([utf8] {
        if (std::ranges::count(State().TypedKeys, KeyCode::Backspace) > 0) return false;
        State().TypedText += utf8;
        return true;
    });
}

void MouseMove(Vec2 position) {
    feed.Pending.push_back([=] { return MoveMouse(position, position - feed.Mouse); });
}
void MouseMove(Vec2 position, Vec2 travel) {
    feed.Pending.push_back([=] { return MoveMouse(position, travel); });
}
void MouseWheel(Vec2 notches) {
    Queue([=] {
        State().Scroll += notches;
        feed.Qualified = true;
    });
}
void FingerDown(int64_t finger, Vec2 position) {
    feed.Pending.push_back([=] { return BeginTouch(finger, position); });
}
void FingerMove(int64_t finger, Vec2 position) {
    feed.Pending.push_back([=] { return MoveTouch(finger, position); });
}
void FingerUp(int64_t finger) {
    feed.Pending.push_back([=] { return EndTouch(finger); });
}
void Pad(PadAxis axis, float value) {
    Queue([=] { State().Pad.at(size_t(axis)) = WithoutDrift(axis, value); });
}
void Acceleration(Vec3 gravities) {
    Queue([=] { State().Acceleration = gravities; });
}

void ReleaseAll() {
    Queue([] {
        feed.Held.reset();
        State().Pad = {};
        for (Touch& touch : State().Touches) touch.Phase = TouchPhase::Canceled;
    });
}

void Reset(bool mobile) {
    using enum KeyCode;
    feed = {};
    State() = {.Mobile = mobile};
    Input::DefineAxis("Horizontal", {{D, RightArrow}, {A, LeftArrow}, PadAxis::LeftX});
    Input::DefineAxis("Vertical", {{W, UpArrow}, {S, DownArrow}, PadAxis::LeftY});
    Input::DefineAxis("Submit", {{Return, KeypadEnter, PadA}});
    Input::DefineAxis("Cancel", {{Escape, PadB}});
}

void BeginFrame() {
    InputState& state = State();
    state.TypedText.clear();
    state.TypedKeys.clear();
    state.PointerTravel = state.Scroll = Vec2::Zero;
    feed.Changed.reset();
    feed.Qualified = feed.Travelled = false;
    AgeTouches();
    while (!feed.Pending.empty() && feed.Pending.front()()) feed.Pending.pop_front();
    PublishButtons();
    SmoothAxes();
}

} // namespace InputFeed
