#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/platform/Cursor.h"
#include "engine/platform/Runtime.h"

/// The window with its graphics context, behind `Screen`, `Cursor` and `GraphicsContext`. For engine/platform only.
class NativeWindow {
public:
    /// A headless run opens none until `RequireContext`.
    explicit NativeWindow(const RuntimeOptions& options);
    ~NativeWindow();
    static NativeWindow& Current();

    int Width, Height;
    bool Minimized = false;
    CursorLock Lock = CursorLock::None;
    bool HasCursorImage = false;

    /// Null in a headless run.
    SDL_Window* Shown() const { return _headless ? nullptr : _window; }
    void RequireContext();
    void ReadSize();
    /// Takes ownership; null for the system's own.
    void UseCursor(SDL_Cursor* cursor);

private:
    void Open(const char* title, Uint32 flags);

    bool _headless;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    SDL_Cursor* _cursor = nullptr;
};
