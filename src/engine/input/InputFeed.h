#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

/// Where devices and tests put their events. They take effect, in order, at the start of the next frame. Some wait,
/// with all that follows them, for the frame after, so that what a frame shows is true at one moment: a key's second
/// change, so that neither is lost; a modifier's change that follows a key, a button, travel or the wheel, which would
/// otherwise seem to have qualified them; and a mouse button's press that follows travel, which is no part of its drag.
namespace InputFeed {

/// Also for mouse and game-pad buttons. A second press of a held key is a repeat.
void Key(KeyCode key, bool down);
void Text(std::string utf8);
void MouseMove(Vec2 position);
/// `travel` is what the mouse axes report, for a locked cursor whose position stays put.
void MouseMove(Vec2 position, Vec2 travel);
void MouseWheel(Vec2 notches);
/// `finger` is any number that tells the device's fingers apart.
void FingerDown(int64_t finger, Vec2 position);
void FingerMove(int64_t finger, Vec2 position);
void FingerUp(int64_t finger);
/// As the device reads it: -1 to 1 for a stick, up and right positive, 0 to 1 for a trigger. A stick or trigger near
/// rest reads 0.
void Pad(PadAxis axis, float value);
void Acceleration(Vec3 gravities);
/// Releases every key and cancels every finger, as when focus is lost.
void ReleaseAll();

// For the main loop.
void Reset(bool mobile);
void BeginFrame();

} // namespace InputFeed
