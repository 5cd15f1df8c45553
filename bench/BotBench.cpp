#include <benchmark/benchmark.h>

#include "content/bots/CarPath.h"
#include "content/placement/IInventorySpawningService.h"
#include "content/scenarios/Scenarions.h"
#include "engine/core/Time.h"
#include "shell/services/AllServices.h"
#include "support/Bots.h"
#include "support/GameDriver.h"
#include "vehicles/car/CarController.h"

namespace {

constexpr int WarmUpSteps = 100, TimedSteps = 500;
constexpr int SpeedKmh = 43; ///< About 12 m/s.
/// For the start point, whose own 10 km/h would leave the bots crawling into the timed steps.
constexpr int StartSpeedKmh = 36;

/// Lanes side by side, each a slalom that is longer than the run.
void PlaceBot(int index) {
    constexpr const char* Kinds[] = {"hatchback_bot", "coupe_bot", "pickup_bot", "van_bot"};
    constexpr int Lanes = 20;
    const Vec3 start{12.f * float(index % Lanes - Lanes / 2), 0.f, 20.f - 30.f * float(index / Lanes) - 60.f};
    auto& spawning =
        Code::Services::AllServices::Container().Single<Code::Logic::Inventory::IInventorySpawningService>();
    SceneObject& bot = *spawning.SpawnItem(Kinds[index % 4], start, Quat::Identity, true);
    bot.SetActive(true);
    for (int gate = 1; gate <= 6; ++gate)
        LayPath(bot, {start + Vec3(gate % 2 ? 2.f : -2.f, 0.f, 30.f * float(gate))}, SpeedKmh);
    PathOf(bot).Point(0).Info.Speed = StartSpeedKmh;
    PathOf(bot).Point(0).UpdateSpeed();
}

/// One undrawn frame with one physics step, on a whole map: drivers, drivetrains, wheels, effects and sounds.
void BotCars(benchmark::State& state) {
    GameDriver game;
    game.Boot();
    game.Tap("Scenarios");
    game.Tap("PLANE");
    game.Await("the map", [&] { return game.CanTap("PlayScenario"); });
    for (int i = 0; i < state.range(0); ++i) PlaceBot(i);
    game.Tap("PlayScenario");
    game.Clock.FrameSeconds = Time::Step;
    game.RunFrames(WarmUpSteps);
    for (auto _ : state) game.RunFrames();

    int driving = 0;
    for (const auto* car : Scenes::FindAll<Zelvan::CarController>()) driving += car->SpeedInHour() > SpeedKmh / 2.f;
    state.counters["driving"] = driving;
}

BENCHMARK(BotCars)->Arg(20)->Arg(100)->Iterations(TimedSteps)->Unit(benchmark::kMillisecond);

} // namespace
