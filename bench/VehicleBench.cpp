#include <chrono>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "engine/core/Time.h"
#include "support/ProvingGround.h"
#include "support/TestRuntime.h"

namespace {

/// One physics step in every frame.
struct CarBench : TestRuntime, ProvingGround {
    CarBench() { Clock.FrameSeconds = Time::Step; }

    double TimeOneStep() {
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

/// The worst step of a 120 km/h wall hit, with its denting and collider rebuilds. The budget is 4 ms.
void CrashStep(benchmark::State& state) {
    constexpr int StepsOfACrash = 50;
    CarBench bench;
    for (auto _ : state) {
        bench.PutCar("hatchback");
        bench.RunSeconds(0.2f);
        SceneObject& wall = bench.PutWallAhead();
        bench.Launch(120.f);
        double worst = 0.0;
        for (int step = 0; step < StepsOfACrash; ++step) worst = std::max(worst, bench.TimeOneStep());
        state.SetIterationTime(worst);
        DestroyImmediate(&wall);
    }
    state.counters["dent_m"] = bench.DeepestDent();
}
BENCHMARK(CrashStep)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

/// A step of plain driving, which must not allocate.
void DriveStep(benchmark::State& state) {
    CarBench bench;
    bench.PutCar("hatchback");
    bench.Driver->Throttle = 1.f;
    bench.RunSeconds(30.f);
    const size_t before = AllocationCount();
    for (auto _ : state) bench.RunFrames();
    state.counters["allocations"] = double(AllocationCount() - before);
}
BENCHMARK(DriveStep)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
