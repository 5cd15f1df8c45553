/*
 * Draws a grid of 30 buttons that nothing changes, and counts the layouts arranged and texts
 * shaped meanwhile. Work that is needlessly repeated shows up in those counters.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/render/Graphics.h"
#include "engine/ui/UiWorld.h"
#include "support/TestRuntime.h"
#include "world/kit/UiKit.h"

namespace {

/// One drawn frame of a grid of that many buttons, which nobody touches.
void UnchangedScreen(benchmark::State& state) {
    TestRuntime runtime;
    UiKit::AddEventSystem();
    Image& panel = UiKit::AddPanel(UiKit::AddCanvas("Screen"), "Panel", UiKit::Fill(UiKit::Margin));
    UiKit::MakeGrid(panel, {180.f, UiKit::TouchSize});
    for (int i = 0; i < state.range(0); ++i) UiKit::AddButton(panel, "Button", {fmt::format("Button {}", i)}, {});
    runtime.SetDrawing(true);
    runtime.RunFrames(2);

    UiWorld& world = UiWorld::Get();
    // Zeroed after the warm-up, so that the first build of the screen is left out. From here they
    // add up over all timed frames.
    world.LayoutsArranged = world.TextsShaped = 0;
    for (auto _ : state) runtime.RunFrames();
    state.counters["layouts"] = double(world.LayoutsArranged);
    state.counters["texts_shaped"] = double(world.TextsShaped);
    state.counters["draw_calls"] = Graphics::Statistics().DrawCalls;
}

BENCHMARK(UnchangedScreen)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace
