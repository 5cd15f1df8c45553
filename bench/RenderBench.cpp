/*
 * Draws 2,000 like cubes in daylight, and reports draw calls and triangles beside the frame time.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Primitives.h"
#include "support/TestRuntime.h"
#include "world/kit/ModelKit.h"

namespace {

/// A drawn frame of a sunlit field of cubes.
void LikeObjects(benchmark::State& state) {
    constexpr int Columns = 50;
    TestRuntime runtime;
    ModelKit::AddDaylight();
    // Midway along x, where the cubes run from 0 to 98, and 50 in front of the first row.
    SceneObject::Create("Camera").AddComponent<Camera>().GetTransform().SetPose({50.f, 40.f, -50.f},
                                                                                Quat::Euler(30.f, 0.f, 0.f));
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& cube = SceneObject::Create("Cube");
        cube.GetTransform().SetPosition(Vec3{float(i % Columns), 0.f, float(i / Columns)} * 2.f);
        ModelKit::Show(cube, Primitives::Cube());
    }
    runtime.SetDrawing(true);
    // Takes the one-off work of the first drawn frames out of the timing.
    runtime.RunFrames(2);
    for (auto _ : state) runtime.RunFrames();
    state.counters["draw_calls"] = Graphics::Statistics().DrawCalls;
    state.counters["triangles"] = Graphics::Statistics().Triangles;
}

// Wall time is used because waiting for the graphics driver would not show up as CPU time.
BENCHMARK(LikeObjects)->Arg(2'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
