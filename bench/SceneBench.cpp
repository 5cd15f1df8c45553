/*
 * Measures what 10,000 components cost a frame in three cases: with a frame hook, without one, and
 * with a hook on inactive objects. One template builds and times the scene, and the cases differ
 * only in component type and active flag.
 */
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "support/TestRuntime.h"

namespace {

class Ticking : public Component {
    DECLARE_TYPE(Ticking, Component)
    void OnFrame() override { ++_frames; }
    int _frames = 0;
};
DEFINE_TYPE(Ticking) {}

class Idle : public Component {
    DECLARE_TYPE(Idle, Component)
};
DEFINE_TYPE(Idle) {}

/// One undrawn frame of a scene with that many components.
template <class T> void RunFrames(benchmark::State& state, bool active) {
    TestRuntime runtime;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = SceneObject::Create("Object");
        object.AddComponent<T>();
        object.SetActive(active);
    }
    runtime.RunFrames(2);
    size_t allocations = 0;
    for (auto _ : state) {
        // Taken right around the frame, so that allocations made by the benchmark loop itself stay
        // out.
        const size_t before = AllocationCount();
        runtime.RunFrames();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = double(allocations);
    // Inverted, the rate reads as time per component and frame: 1 ms for 10,000 components shows
    // as 100 ns.
    state.counters["per_component"] = {double(state.range(0)),
                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void FrameHooks(benchmark::State& state) { RunFrames<Ticking>(state, true); }
void ComponentsWithoutHooks(benchmark::State& state) { RunFrames<Idle>(state, true); }
void InactiveObjects(benchmark::State& state) { RunFrames<Ticking>(state, false); }

BENCHMARK(FrameHooks)->Arg(10'000);
BENCHMARK(ComponentsWithoutHooks)->Arg(10'000);
BENCHMARK(InactiveObjects)->Arg(10'000);

} // namespace
