#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/Runtime.h"

/// A headless runtime for tests and benchmarks: a stepped clock, a fixed random seed, a data folder of its own, no
/// drawing until asked, and a record of the log. CRUMPLE_LOG=1 prints the log's plain lines too.
class TestRuntime : public Tracked {
public:
    explicit TestRuntime(RuntimeOptions options = {});
    ~TestRuntime() override;

    SteppedClock Clock;

    void SetDrawing(bool drawing) { _runtime->Drawing = drawing; }
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10.f);
    /// Tears the engine down, hooks and all.
    void Shutdown();
    /// Ends the run and begins a new one on the same data folder.
    void Restart();

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    std::vector<std::string> TakeInfoLines() { return std::exchange(_infoLines, {}); }

private:
    RuntimeOptions _options;
    std::filesystem::path _temporaryFolder;
    std::optional<Runtime> _runtime;
    std::vector<std::string> _errors, _warnings, _infoLines;
};
