/*
 * Answers questions about input from the single InputState, which InputFeed::BeginFrame updates
 * once per frame, so answers agree within a frame. Mouse buttons are looked up as key codes. An
 * axis query tries the mouse names first, then weighs the keys of a defined axis against its pad
 * reading.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/input/InputState.h"

namespace {

constexpr float AxisPerPixel = 0.1f;
constexpr float AxisPerNotch = 0.1f;

InputState& State() { return InputState::Get(); }

bool IsSet(const InputState::Keys::Bits& bits, KeyCode key) { return size_t(key) < bits.size() && bits[size_t(key)]; }

KeyCode MouseKey(int button) {
    // Relies on the three mouse codes being consecutive. Another number becomes None, which
    // InputFeed never marks as held, so the button reads as up.
    return button >= 0 && button < 3 ? KeyCode(int(KeyCode::Mouse0) + button) : KeyCode::None;
}

const InputState::Axis& AxisNamed(std::string_view name) {
    const auto found = State().Axes.find(name);
    if (found == State().Axes.end()) throw std::invalid_argument("there is no input axis \"" + std::string(name) + '"');
    return found->second;
}

// These names win over a defined axis in GetAxis. Travel is not limited to 1: 25 pixels give 2.5.
std::optional<float> MouseAxis(std::string_view name) {
    if (name == "Mouse X") return State().PointerTravel.x * AxisPerPixel;
    if (name == "Mouse Y") return State().PointerTravel.y * AxisPerPixel;
    if (name == "Mouse ScrollWheel") return State().Scroll.y * AxisPerNotch;
    return std::nullopt;
}

float ReadAxis(std::string_view name, bool smoothed) {
    if (const auto travel = MouseAxis(name)) return *travel;
    const InputState::Axis& axis = AxisNamed(name);
    const float keys = smoothed ? axis.Smoothed : State().KeyDirection(axis.Binding);
    const float pad = State().Pad[size_t(axis.Binding.Pad)];
    // The stronger source wins and the two are never added: pad -0.6 against keys 0.2 gives -0.6.
    // On a tie the keys win.
    return std::abs(pad) > std::abs(keys) ? pad : keys;
}

} // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

float InputState::KeyDirection(const AxisBinding& binding) const {
    // Several keys on one side still count as 1, and opposite sides held together cancel to 0.
    return float(std::ranges::any_of(binding.Positive, Input::GetKey)) -
           float(std::ranges::any_of(binding.Negative, Input::GetKey));
}

namespace Input {

bool GetKey(KeyCode key) { return IsSet(State().Buttons.Held, key); }
bool GetKeyDown(KeyCode key) { return IsSet(State().Buttons.Pressed, key); }
bool GetKeyUp(KeyCode key) { return IsSet(State().Buttons.Released, key); }
bool AnyKey() { return State().Buttons.Held.any(); }
bool AnyKeyDown() { return State().Buttons.Pressed.any(); }
const std::string& TypedText() { return State().TypedText; }
std::span<const KeyCode> TypedKeys() { return State().TypedKeys; }

bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vec2 MousePosition() { return State().Pointer; }
Vec2 MouseScroll() { return State().Scroll; }
bool MousePresent() { return !State().Mobile; }

std::span<const Touch> Touches() { return State().Touches; }
// A negative index becomes a huge size_t, so at() throws for it too.
const Touch& GetTouch(int index) { return State().Touches.at(size_t(index)); }
bool TouchSupported() { return State().Mobile || State().FingerSeen; }

// The pointer is into the frame's list; do not keep it past the next BeginFrame, which erases and
// adds touches.
const Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(State().Touches, fingerId, &Touch::FingerId);
    return found == State().Touches.end() ? nullptr : &*found;
}

float GetAxis(std::string_view name) { return ReadAxis(name, true); }
float GetAxisRaw(std::string_view name) { return ReadAxis(name, false); }
bool GetButton(std::string_view name) { return std::ranges::any_of(AxisNamed(name).Binding.Positive, GetKey); }
// True for each positive key that goes down, even while another is already held. Negative keys and
// the pad axis do not count.
bool GetButtonDown(std::string_view name) { return std::ranges::any_of(AxisNamed(name).Binding.Positive, GetKeyDown); }
// Replaces an axis of the same name, smoothed value included. InputFeed::Reset assigns a new
// state, so custom axes must be defined after it.
void DefineAxis(std::string name, AxisBinding binding) { State().Axes[std::move(name)] = {std::move(binding)}; }

Vec3 Acceleration() { return State().Acceleration; }

} // namespace Input
