/*
 * Turns what SDL reports into engine input and application state. Poll empties SDL's queue once a
 * frame and OnEvent sorts the events by type; the helpers above it translate device codes through
 * the run tables and turn coordinates so that y grows upward. The results go to InputFeed, while
 * focus, pause and quitting go to Application and a new size to NativeWindow. Open has to come
 * before the first Poll, since pads and sensors report nothing until their SDL subsystems are up.
 */
#include "engine/platform/Devices.h"

#include <csignal>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeWindow.h"
#include "engine/platform/Screen.h"

namespace {

using enum KeyCode;

/// A run of device codes that map to a run of key codes.
struct KeyRun {
    // Covers the codes from First up to, but not including, First + Length. A run longer than one
    // needs KeyCode to list its keys in the same order as SDL numbers them.
    int First;
    KeyCode Key;
    int Length = 1;
};

// clang-format off
constexpr KeyRun KeyboardRuns[] = {
    {SDL_SCANCODE_A, A, 26}, {SDL_SCANCODE_1, Alpha1, 9}, {SDL_SCANCODE_0, Alpha0}, {SDL_SCANCODE_F1, F1, 12},
    {SDL_SCANCODE_KP_1, Keypad1, 9}, {SDL_SCANCODE_KP_0, Keypad0}, {SDL_SCANCODE_KP_PERIOD, KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, KeypadDivide, 5}, {SDL_SCANCODE_RETURN, Return}, {SDL_SCANCODE_ESCAPE, Escape},
    {SDL_SCANCODE_BACKSPACE, Backspace}, {SDL_SCANCODE_TAB, Tab}, {SDL_SCANCODE_SPACE, Space},
    {SDL_SCANCODE_MINUS, Minus}, {SDL_SCANCODE_EQUALS, Equals}, {SDL_SCANCODE_LEFTBRACKET, LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, RightBracket}, {SDL_SCANCODE_BACKSLASH, Backslash}, {SDL_SCANCODE_GRAVE, BackQuote},
    {SDL_SCANCODE_COMMA, Comma}, {SDL_SCANCODE_PERIOD, Period}, {SDL_SCANCODE_SLASH, Slash},
    {SDL_SCANCODE_INSERT, Insert}, {SDL_SCANCODE_DELETE, Delete}, {SDL_SCANCODE_HOME, Home}, {SDL_SCANCODE_END, End},
    {SDL_SCANCODE_PAGEUP, PageUp}, {SDL_SCANCODE_PAGEDOWN, PageDown}, {SDL_SCANCODE_UP, UpArrow},
    {SDL_SCANCODE_DOWN, DownArrow}, {SDL_SCANCODE_LEFT, LeftArrow}, {SDL_SCANCODE_RIGHT, RightArrow},
    {SDL_SCANCODE_LSHIFT, LeftShift}, {SDL_SCANCODE_RSHIFT, RightShift}, {SDL_SCANCODE_LCTRL, LeftControl},
    {SDL_SCANCODE_RCTRL, RightControl}, {SDL_SCANCODE_LALT, LeftAlt}, {SDL_SCANCODE_RALT, RightAlt},
    {SDL_SCANCODE_MODE, AltGr}, {SDL_SCANCODE_LGUI, LeftCommand}, {SDL_SCANCODE_RGUI, RightCommand},
};
// SDL numbers the middle button 2 and the right one 3, the other way round from Mouse1 and Mouse2,
// so one run of three would swap them.
constexpr KeyRun MouseRuns[] = {{SDL_BUTTON_LEFT, Mouse0}, {SDL_BUTTON_RIGHT, Mouse1}, {SDL_BUTTON_MIDDLE, Mouse2}};
constexpr KeyRun PadRuns[] = {
    {SDL_CONTROLLER_BUTTON_A, PadA, 4}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftShoulder, 2},
    {SDL_CONTROLLER_BUTTON_BACK, PadBack}, {SDL_CONTROLLER_BUTTON_START, PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadLeftStick, 2},
};
// clang-format on

volatile std::sig_atomic_t toldToQuit = 0;

// Finds the run that holds the code and keeps the distance from its start: SDL_SCANCODE_C lies two
// after SDL_SCANCODE_A, so it gives the key two after A.
KeyCode Translate(std::span<const KeyRun> runs, int code) {
    for (const KeyRun& run : runs)
        if (code >= run.First && code < run.First + run.Length) return KeyCode(int(run.Key) + code - run.First);
    // Codes without a run, such as a pad's guide button, end here, and the callers pass None on to
    // InputFeed::Key like any other key.
    return None;
}

// A locked cursor counts as resting in the middle of the screen. Otherwise y is flipped, as SDL
// counts from the top: at a height of 720, row 0 becomes 719 and row 719 becomes 0.
Vec2 MousePosition(int x, int y) {
    return Cursor::Lock() == CursorLock::Locked ? Screen::Size() * 0.5f
                                                : Vec2{float(x), float(Screen::Height() - 1 - y)};
}

// SDL gives fingers as fractions of the window from the top left, so y = 0.25 at a height of 720
// becomes 0.75 * 720 = 540.
Vec2 FingerPosition(const SDL_TouchFingerEvent& event) { return Scale({event.x, 1.f - event.y}, Screen::Size()); }

void OnWindowEvent(const SDL_WindowEvent& event) {
    NativeWindow& window = NativeWindow::Current();
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: window.ReadSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The three events share this code because being restored or maximised both end a
        // minimised state. Runtime reads the flag to skip drawing.
        window.Minimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
        Application::SetPaused(window.Minimized);
        break;
    }
}

void OnPadAxis(const SDL_ControllerAxisEvent& event) {
    // The cast relies on PadAxis listing its axes from LeftX to RightTrigger in SDL's order.
    const auto axis = PadAxis(int(PadAxis::LeftX) + event.axis);
    // Without this check, a further SDL axis would be taken for whatever follows RightTrigger in
    // PadAxis.
    if (axis > PadAxis::RightTrigger) return;
    // Scales the 16-bit value to about -1 to 1. SDL counts a stick pulled down as positive, so the
    // sticks' y is negated: 32767 on LeftY becomes -1.
    InputFeed::Pad(axis, float(event.value) / SDL_JOYSTICK_AXIS_MAX *
                             (axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1.f : 1.f));
}

// The four directions of the pad's cross become two axes: pressing up sends 1 on DpadY, pressing
// down -1, and letting go of either 0. Other buttons are sent as keys.
void OnPadButton(const SDL_ControllerButtonEvent& event) {
    const float held = event.state == SDL_PRESSED ? 1.f : 0.f;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return InputFeed::Pad(PadAxis::DpadY, held);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return InputFeed::Pad(PadAxis::DpadY, -held);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return InputFeed::Pad(PadAxis::DpadX, held);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return InputFeed::Pad(PadAxis::DpadX, -held);
    default: InputFeed::Key(Translate(PadRuns, event.button), held != 0.f);
    }
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return InputFeed::Key(Translate(KeyboardRuns, event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
    case SDL_MOUSEMOTION:
        // The movement's y is negated to match the flipped position, so that moving the mouse up
        // is positive.
        return InputFeed::MouseMove(MousePosition(event.motion.x, event.motion.y),
                                    {float(event.motion.xrel), float(-event.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Moves the pointer to where the click happened before the button changes, so that the
        // press is not judged at an older position. The zero movement keeps this from adding to
        // the mouse axes.
        InputFeed::MouseMove(MousePosition(event.button.x, event.button.y), Vec2::Zero);
        return InputFeed::Key(Translate(MouseRuns, event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL: return InputFeed::MouseWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        // Touchpads report fingers as well; only a touch on a screen may begin one here.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            InputFeed::FingerDown(event.tfinger.fingerId, FingerPosition(event.tfinger));
        return;
    case SDL_FINGERMOTION: return InputFeed::FingerMove(event.tfinger.fingerId, FingerPosition(event.tfinger));
    case SDL_FINGERUP: return InputFeed::FingerUp(event.tfinger.fingerId);
    // For an added pad `which` is a device index, but for a removed one it is an instance id,
    // hence the lookup below before closing.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        return InputFeed::ReleaseAll();
    case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return OnPadButton(event.cbutton);
    case SDL_SENSORUPDATE:
        // SDL reports metres per second squared, and a device at rest shows gravity as a push
        // upward. Dividing by the negative constant gives units of gravity that point down:
        // 9.80665 becomes -1.
        return InputFeed::Acceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                       -SDL_STANDARD_GRAVITY);
    }
}

} // namespace

void Devices::Open() {
    // Little is allowed inside a signal handler, so it only raises a flag, which Poll turns into
    // Application::Quit. NativeWindow::Open tells SDL not to install handlers of its own.
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToQuit = 1; });
    // Either kind of device may be missing; the game plays without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor)
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL) SDL_SensorOpen(sensor);
}

void Devices::Poll() {
    if (toldToQuit) Application::Quit();
    // Runs until the queue is empty, so that everything that has arrived counts for the same
    // frame.
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}
