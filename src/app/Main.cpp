/*
 * Reads the command line and runs the game in the chosen scene. The options fill a RuntimeOptions
 * from which the runtime is built; then the world is registered, and only after that is the scene
 * started and the main loop entered. Failures thrown on the way end in one chain of handlers,
 * which turns them into exit codes.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Scenes.h"
#include "world/World.h"

namespace {

constexpr int CannotRun = 1;
constexpr int BadOption = 2;

void ParseSize(std::string_view text, RuntimeOptions& options) {
    constexpr int smallest = 64, largest = 8192;
    const size_t cross = text.find('x');
    // Text that is not a number becomes 0, which the range check rejects. Without an "x" the whole
    // text is the width and the height is 0, so "1280" fails as well.
    const long long width = ParseInteger(text.substr(0, cross)).value_or(0);
    const long long height = cross == text.npos ? 0 : ParseInteger(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}, as in 1280x720", smallest, largest));
    options.Width = int(width);
    options.Height = int(height);
}

/// Asks a runtime without a window, so that a bad name is reported as such even where there is no display.
void CheckScene(const std::string& name, RuntimeOptions options) {
    // The options are a copy, so this does not reach the real run.
    options.Headless = true;
    const Runtime runtime(options);
    // Keeps the info lines of this trial registration quiet, since main registers the world again.
    Log::SetPrintedFrom(LogKind::Warning);
    RegisterWorld();
    Log::SetPrintedFrom(LogKind::Info);
    if (!Scenes::Exists(name))
        throw CLI::ValidationError(
            "--scene", fmt::format("there is no scene \"{}\"; choose from {}", name, fmt::join(Scenes::Names(), ", ")));
}

} // namespace

int main(int argc, char** argv) {
    RuntimeOptions options;
    std::string scene = FirstSceneName;

    CLI::App app("Crumple: a car-crash sandbox with a map editor.", "crumple");
    app.add_option("--scene", scene, "The first scene")->type_name("NAME");
    app.add_flag("--mobile", options.Mobile, "Play as on a phone, with the touch controls");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { ParseSize(size, options); },
           "The window's size (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    app.add_option("--data-dir", options.DataFolder,
                   "Where maps and preferences are kept (default: ~/.local/share/crumple)")
        ->type_name("DIR");

    try {
        app.parse(argc, argv);
        // The default scene skips the check, and with it the cost of a second runtime.
        if (scene != FirstSceneName) CheckScene(scene, options);
        Runtime runtime(options);
        RegisterWorld();
        StartInScene(scene);
        runtime.Run();
        return 0;
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first, or asking for help would
        // count as a bad option.
        return app.exit(help);
    } catch (const CLI::ParseError& failure) {
        Log::Error("{}", failure.what());
        // Errors thrown by ParseSize and CheckScene end here too, as ValidationError is a
        // ParseError.
        return BadOption;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return CannotRun;
    }
}
