#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

enum class CursorLock { None, Locked, Confined };

/// The mouse cursor.
namespace Cursor {

CursorLock Lock();
/// A locked cursor is hidden and stays put, while the mouse axes go on.
void SetLock(CursorLock lock);
/// The rows run from the bottom up; the hotspot is in pixels from the top left.
void SetImage(std::span<const Color32> pixels, int width, int height, Vec2 hotspot);
void UseSystemImage();
bool HasCustomImage();

} // namespace Cursor
