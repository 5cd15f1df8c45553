#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0; ///< Small, and reused once the finger has gone. It is not a position in the list.
    Vec2 Position;
    Vec2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
    int TapCount = 1;
    bool FromMouse = false;  ///< The left mouse button, acting as a finger.
    bool IsIndirect = false; ///< On a touch pad, not on the screen.

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What drives a named axis. As a named button, it is held while one of its positive keys is.
struct AxisBinding {
    std::vector<KeyCode> Positive;
    std::vector<KeyCode> Negative;
    PadAxis Pad = PadAxis::None;
    float Speed = 3.f; ///< Units per second at which keys move the smoothed value.
};

/// The input of this frame. Positions are in pixels from the bottom left.
namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool AnyKey();
bool AnyKeyDown();
/// The text typed in this frame, in UTF-8.
const std::string& TypedText();
/// The keys that went down or repeated in this frame, in order, for text fields.
std::span<const KeyCode> TypedKeys();

/// 0 left, 1 right, 2 middle. The first fingers also act as these buttons, and the first one as the position.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 MousePosition();
/// Notches of the wheel; up is positive.
Vec2 MouseScroll();
/// False on a mobile platform, where the mouse is only a finger and does not hover.
bool MousePresent();

/// The left mouse button is also a finger. One that ended stays listed for that frame.
std::span<const Touch> Touches();
inline int TouchCount() { return int(Touches().size()); }
/// By its position in the list; throws when there is none.
const Touch& GetTouch(int index);
/// Null when that finger is not listed.
const Touch* FindTouch(int fingerId);
bool TouchSupported();

/// Built in: "Horizontal", "Vertical", "Mouse X" and "Mouse Y" (0.1 per pixel), "Mouse ScrollWheel" (0.1 per notch),
/// and the buttons "Submit" and "Cancel". An unknown name throws.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
void DefineAxis(std::string name, AxisBinding binding);

/// In units of gravity; zero when there is no accelerometer.
Vec3 Acceleration();

} // namespace Input
