/*
 * Keeps the engine in an optional that can be torn down and rebuilt, while the options, data
 * folder, clock and recorded log lines outlive it. That is how a restart finds its saved data
 * again.
 */
#include "support/TestRuntime.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

TestRuntime::TestRuntime(RuntimeOptions options) : _options(std::move(options)) {
    _options.Headless = true;
    _options.Clock = &Clock;
    // A folder given by the caller is used as it is. Only one made here is remembered in
    // `_temporaryFolder`, and so deleted at the end.
    if (_options.DataFolder.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "crumple-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
        _options.DataFolder = _temporaryFolder = pattern;
    }
    Log::SetPrintedFrom(std::getenv("CRUMPLE_LOG") ? LogKind::Info : LogKind::Warning);
    Log::Logged().Subscribe(this, [this](LogKind kind, std::string_view line) {
        (kind == LogKind::Info ? _infoLines : kind == LogKind::Warning ? _warnings : _errors).emplace_back(line);
    });
    // Comes after the subscription, so that lines logged during start-up are recorded too.
    Restart();
}

TestRuntime::~TestRuntime() {
    // The engine goes first, so that it no longer uses the folder being deleted.
    Shutdown();
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void TestRuntime::Shutdown() { _runtime.reset(); }

void TestRuntime::Restart() {
    // `emplace` destroys the old runtime before it builds the new one, so two never overlap.
    _runtime.emplace(_options);
    _runtime->Drawing = false;
}

void TestRuntime::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _runtime->RunFrame();
}

void TestRuntime::RunSeconds(float seconds) { RunFrames(int(std::lround(seconds / Clock.FrameSeconds))); }

bool TestRuntime::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // A condition that already holds runs no frame. The deadline is in the stepped clock's time,
    // so a slow machine does not shorten it.
    for (const double deadline = Clock.Seconds() + timeoutSeconds; !condition(); RunFrames())
        if (Clock.Seconds() >= deadline) return false;
    return true;
}
