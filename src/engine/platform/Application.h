#pragma once

#include <filesystem>

struct RuntimeOptions;

/// Facts about the running program.
class Application {
public:
    static bool IsMobile();
    /// Running without a window and without devices, as tests do.
    static bool IsHeadless();
    /// Where the player's files are kept.
    static const std::filesystem::path& DataFolder();

    static int TargetFrameRate();
    /// Never above 60; 0 or less means that limit.
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsFocused();
    /// These two send the focus and pause hooks when the state changes. The window calls them.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    /// Ends the main loop after this frame.
    static void Quit();
    static bool IsQuitting();

private:
    friend class Runtime;
    static void Reset(const RuntimeOptions& options);
};
