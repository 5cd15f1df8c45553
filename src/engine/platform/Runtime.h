#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Time.h"

class NativeWindow;

struct RuntimeOptions {
    std::string Title = "Crumple";
    int Width = 1280; ///< Pixels.
    int Height = 720;
    bool Fullscreen = false;
    bool Mobile = false;
    /// No window and no devices. A graphics context is made off screen, and only when something needs one.
    bool Headless = false;
    /// Empty for the user's own data folder.
    std::filesystem::path DataFolder;
    /// Null for the real one; else it outlives the runtime.
    ::Clock* Clock = nullptr;
};

/// One run of the engine, and its main loop. There is one at a time; its end tears down every object and subsystem.
class Runtime {
public:
    /// Throws, with a line for the user, when there is no display or no OpenGL ES 3.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Whether frames are drawn. Everything else about a frame is the same either way.
    bool Drawing = true;

    void RunFrame();
    /// Until `Application::Quit`, the window's closing, SIGINT or SIGTERM.
    void Run();

private:
    void RunPhysicsSteps();

    std::unique_ptr<NativeWindow> _window;
    std::unique_ptr<Clock> _realClock;
    Clock* _clock;
};
