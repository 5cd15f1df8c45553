#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

/// What the player's input components ask of the platform.
namespace Zelvan::InputHelper {

inline bool InputSupportSplitScreen() { return false; }
bool EscapeWasPresed();
/// Game pads are not told apart, so the list is empty.
int GetGamepadNames(std::vector<std::string>& names);
/// The platform keeps the accelerometer on by itself.
inline void EnableAccelerometer() {}
inline void DisableAccelerometer() {}
Vec3 GetAccelerometerData();
/// The nearest finger on a mobile platform, or zero when there is none; elsewhere the mouse.
Vec2 GetNearestTouchPosition(Vec2 point);

} // namespace Zelvan::InputHelper
