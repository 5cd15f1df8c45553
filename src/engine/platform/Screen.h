#pragma once

#include "engine/math/Vector.h"

/// The drawing surface, in pixels, with its origin at the bottom left. It is never smaller than one pixel.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() { return {float(Width()), float(Height())}; }
/// Resizes the window.
void SetSize(int width, int height);
/// Keeps the display from going to sleep.
void SetKeepAwake(bool keepAwake);
/// Whether typed text is wanted; on a phone, the on-screen keyboard.
void SetTextInputActive(bool active);

} // namespace Screen
