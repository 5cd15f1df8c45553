/*
 * Walks a booted game through its menus into one of five maps, holds W and measures 300 drawn
 * frames. Besides the benchmark's own times it keeps the duration of each frame, so that a single
 * slow one is not lost in the mean. The maps share one routine and one set of run options, and
 * differ only in the menu title that is tapped.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "support/GameDriver.h"

namespace {

/// Five seconds of play, which ends before the nearest wall.
constexpr int Frames = 300;

/// A whole drawn frame at 1280 by 720, at full throttle from the start of a map.
void DriveFrame(benchmark::State& state, std::string_view menuTitle) {
    using Clock = std::chrono::steady_clock;
    GameDriver game;
    game.Boot();
    game.AwaitCurtain();
    game.Tap("Sandbox");
    game.Tap(menuTitle);
    game.AwaitCurtain();
    // Drawing is switched on only once the map's curtain has been awaited, so the menus before it
    // are not drawn.
    game.SetDrawing(true);
    game.KeyDown(KeyCode::W);
    game.RunSeconds(0.5f);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        game.RunFrames();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    // With 300 samples this is index 150, the upper of the two middle values.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["draw_calls"] = Graphics::Statistics().DrawCalls;
    state.counters["triangles"] = Graphics::Statistics().Triangles;
}

void PerFrame(benchmark::internal::Benchmark* run) {
    run->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(DriveFrame, Experiments, "EXPERIMENTS")->Apply(PerFrame);
BENCHMARK_CAPTURE(DriveFrame, Plane, "PLANE")->Apply(PerFrame);
BENCHMARK_CAPTURE(DriveFrame, T_junction, "T-JUNCTION")->Apply(PerFrame);
BENCHMARK_CAPTURE(DriveFrame, Straight, "STRAIGHT")->Apply(PerFrame);
BENCHMARK_CAPTURE(DriveFrame, Hill, "HILL")->Apply(PerFrame);

} // namespace
