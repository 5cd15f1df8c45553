/*
 * Sets how the mouse cursor is held and how it looks. The choice is recorded in the current
 * NativeWindow first, so that Lock and HasCustomImage give the same answers in a headless run;
 * SDL's part follows only when a window is shown.
 */
#include "engine/platform/Cursor.h"

#include <stdexcept>

#include "engine/platform/NativeWindow.h"

namespace Cursor {

CursorLock Lock() { return NativeWindow::Current().Lock; }
bool HasCustomImage() { return NativeWindow::Current().HasCursorImage; }

void SetLock(CursorLock lock) {
    NativeWindow& window = NativeWindow::Current();
    window.Lock = lock;
    if (!window.Shown()) return;
    SDL_SetRelativeMouseMode(SDL_bool(lock == CursorLock::Locked));
    SDL_SetWindowMouseGrab(window.Shown(), SDL_bool(lock != CursorLock::None));
}

void SetImage(std::span<const Color32> pixels, int width, int height, Vec2 hotspot) {
    if (width < 1 || height < 1 || pixels.size() != size_t(width) * size_t(height))
        throw std::invalid_argument("a cursor image has the wrong size");
    NativeWindow& window = NativeWindow::Current();
    window.HasCursorImage = true;
    if (!window.Shown()) return;
    std::vector<Color32> topDown;
    // SDL wants the top row first, so the last row is copied first: of three rows, 2, then 1, then
    // 0.
    for (int row = height; row-- > 0;)
        topDown.insert(topDown.end(), pixels.begin() + row * width, pixels.begin() + (row + 1) * width);
    // The surface borrows the memory of topDown, which must therefore outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL refuses a hotspot outside the image: with a width of 32, an x of 40 becomes 31.
    window.UseCursor(SDL_CreateColorCursor(surface, Math::Clamp(int(hotspot.x), 0, width - 1),
                                           Math::Clamp(int(hotspot.y), 0, height - 1)));
    SDL_FreeSurface(surface);
}

void UseSystemImage() {
    NativeWindow::Current().HasCursorImage = false;
    NativeWindow::Current().UseCursor(nullptr);
}

} // namespace Cursor
