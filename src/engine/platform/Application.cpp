/*
 * Keeps the application's state in one place for the whole process. Reset fills it from the
 * options, the getters read it, and changes of focus or pause are broadcast to the scene's
 * components.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/input/InputFeed.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/SceneGraph.h"

namespace {

constexpr int MaxFrameRate = 60;

struct State {
    bool Mobile = false;
    bool Headless = true;
    std::filesystem::path DataFolder;
    int FrameRate = MaxFrameRate;
    bool Focused = true;
    bool Paused = false;
    bool Quitting = false;
} state;

std::filesystem::path UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as is an empty one. Without HOME the folder falls under
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "crumple";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/crumple";
}

} // namespace

void Application::Reset(const RuntimeOptions& options) {
    // The members not listed return to their defaults: full frame rate, focused, neither paused
    // nor quitting. The path is made absolute so that a later change of working directory does not
    // move it.
    state = {options.Mobile, options.Headless,
             std::filesystem::absolute(options.DataFolder.empty() ? UserDataFolder() : options.DataFolder)};
}

bool Application::IsMobile() { return state.Mobile; }
bool Application::IsHeadless() { return state.Headless; }
const std::filesystem::path& Application::DataFolder() { return state.DataFolder; }
int Application::TargetFrameRate() { return state.FrameRate; }
bool Application::IsFocused() { return state.Focused; }
// Only raises a flag, which IsQuitting gives out.
void Application::Quit() { state.Quitting = true; }
bool Application::IsQuitting() { return state.Quitting; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates mean the maximum: 30 stays 30, while 144 and -1 both give 60.
    state.FrameRate = framesPerSecond > 0 ? Math::Min(framesPerSecond, MaxFrameRate) : MaxFrameRate;
}

void Application::SetFocused(bool focused) {
    // The exchange stores the new value and yields the old one, so a repeated call broadcasts
    // nothing.
    if (std::exchange(state.Focused, focused) == focused) return;
    // Input is released before the components hear that the focus is gone.
    if (!focused) InputFeed::ReleaseAll();
    SceneGraph::Get().Broadcast("OnApplicationFocus",
                                [=](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::SetPaused(bool paused) {
    if (std::exchange(state.Paused, paused) == paused) return;
    SceneGraph::Get().Broadcast("OnApplicationPause",
                                [=](Component& component) { component.OnApplicationPause(paused); });
}
