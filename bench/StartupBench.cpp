/*
 * Times two waits of a player: from launch to the menu, and from the request for a map to that
 * map. Both draw, run a single iteration and end once the wanted scene is the active one.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Scenes.h"
#include "shell/config/CurrentMapData.h"
#include "support/GameDriver.h"

namespace {

void RunUntilDrawn(GameDriver& game, const std::string& scene) {
    game.Await(scene, [&] { return Scenes::ActiveName() == scene; });
}

void LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so that building and tearing down the game are timed as well.
        GameDriver game;
        game.SetDrawing(true);
        game.Boot();
        RunUntilDrawn(game, ConstantValues::MENU_SCENE);
    }
}
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

void ClickToMap(benchmark::State& state) {
    // A map type's name doubles as the name of its scene.
    const std::string scene = EnumName(MapType(state.range()));
    GameDriver game;
    game.Boot();
    game.SetDrawing(true);
    // Long enough for the menu's pictures to be taken.
    game.RunFrames(10);
    CurrentMapData::MapModeType = MapModeType::Sandbox;
    for (auto _ : state) {
        Scenes::Load(scene);
        RunUntilDrawn(game, scene);
    }
    state.SetLabel(scene);
}
BENCHMARK(ClickToMap)
    ->DenseRange(int(MapType::Experiments), int(MapType::Hill))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

} // namespace
