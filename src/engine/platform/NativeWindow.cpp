/*
 * Owns the SDL window, its OpenGL ES context and the cursor image, and carries out Screen and
 * GraphicsContext through the one NativeWindow that `current` points at. A normal run opens its
 * window in the constructor, a headless one a hidden window when RequireContext first needs it.
 * Width and Height hold the size in both cases. Calls meant for a visible window ask Shown first
 * and leave SDL alone when it is null.
 */
#include "engine/platform/NativeWindow.h"

#include <stdexcept>

#include "engine/platform/GraphicsContext.h"
#include "engine/platform/Screen.h"

namespace {

NativeWindow* current = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    // Copied before SDL_Quit, which would take SDL's error text with it.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(reason.empty() ? what : what + " (" + reason + ")");
}

} // namespace

NativeWindow::NativeWindow(const RuntimeOptions& options)
    : Width(options.Width), Height(options.Height), _headless(options.Headless) {
    if (!_headless)
        Open(options.Title.c_str(), SDL_WINDOW_RESIZABLE | (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    // Set last, so that a constructor that throws leaves no pointer to a dead object.
    current = this;
}

NativeWindow::~NativeWindow() {
    current = nullptr;
    if (!_window) return;
    UseCursor(nullptr);
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    // Unloading the graphics driver would hide its symbols from leak reports, and is slow to undo.
    if (!_headless) SDL_Quit();
}

NativeWindow& NativeWindow::Current() {
    if (!current) throw std::logic_error("there is no runtime");
    return *current;
}

void NativeWindow::Open(const char* title, Uint32 flags) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The override beats an SDL_VIDEODRIVER environment variable, so a headless run stays off the
    // display. The default priority further down lets that variable win.
    if (_headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would fall back to drawing off screen, where nobody can play.
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    // A headless window leaves SDL running when it is destroyed, so the next one in the same
    // process may find video already up.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
        // This extra load is never paired with an unload, so the driver stays in memory when the
        // window goes.
        if (_headless) SDL_GL_LoadLibrary(nullptr);
    }

    // The attributes must be set before the window is made, since they decide its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Covers both failures, because without a window the context also stays null.
    if (!_context) {
        // SDL_Quit inside Fail destroys the window. After a failed RequireContext this object
        // lives on, and its destructor must not destroy the window again.
        _window = nullptr;
        Fail("OpenGL ES 3.0 is not available");
    }
    if (_headless) return;
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; typed text is to arrive only after
    // Screen::SetTextInputActive.
    SDL_StopTextInput();
    ReadSize();
}

void NativeWindow::RequireContext() {
    if (!_context) Open("", SDL_WINDOW_HIDDEN);
}

void NativeWindow::ReadSize() {
    SDL_GL_GetDrawableSize(_window, &Width, &Height);
    // A size of 0 is kept as 1, so that dividing by the width or height works.
    Width = Math::Max(Width, 1);
    Height = Math::Max(Height, 1);
}

void NativeWindow::UseCursor(SDL_Cursor* cursor) {
    // The new cursor is put in place before the old one is freed. Pass a new cursor each time, as
    // the one already held is freed here.
    if (Shown()) SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (_cursor) SDL_FreeCursor(_cursor);
    _cursor = cursor;
}

void GraphicsContext::Require() { NativeWindow::Current().RequireContext(); }

void GraphicsContext::Present() {
    if (SDL_Window* window = NativeWindow::Current().Shown()) SDL_GL_SwapWindow(window);
}

int Screen::Width() { return NativeWindow::Current().Width; }
int Screen::Height() { return NativeWindow::Current().Height; }

void Screen::SetSize(int width, int height) {
    NativeWindow& window = NativeWindow::Current();
    // Stored at once, so that Screen::Width and Height agree straight away; if the system grants
    // another size, the size event makes ReadSize correct it.
    window.Width = Math::Max(width, 1);
    window.Height = Math::Max(height, 1);
    if (window.Shown()) SDL_SetWindowSize(window.Shown(), window.Width, window.Height);
}

void Screen::SetKeepAwake(bool keepAwake) {
    if (NativeWindow::Current().Shown()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Screen::SetTextInputActive(bool active) {
    if (NativeWindow::Current().Shown()) active ? SDL_StartTextInput() : SDL_StopTextInput();
}
