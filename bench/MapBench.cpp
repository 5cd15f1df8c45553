/*
 * Measures a large custom map in two ways: the frames that load it, and a frame once everything
 * stands. A generated map is saved to the data folder and chosen through the CurrentMapData
 * statics before its scene is requested. Loading counts as finished when the spawning service
 * holds as many persistent objects as were written to the file.
 */
#include <sys/resource.h>

#include <chrono>

#include <benchmark/benchmark.h>

#include "content/placement/IInventorySpawningService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "shell/config/CurrentMapData.h"
#include "shell/saving/SavedMapData.h"
#include "shell/services/AllServices.h"
#include "support/GameDriver.h"
#include "world/inventory/Inventory.h"

namespace {

constexpr const char* MapName = "Large";

void WriteMap(int buildings) {
    constexpr int columns = 45;
    constexpr float spacing = 20.f;
    const InventoryItems items = BuildingItems();
    SavedMapData map{MapName, MapType::Plane};
    for (int i = 0; i < buildings; ++i) {
        // Rows of 45 around the origin, 20 apart: building 0 lands at (-440, 0, -440) and building
        // 46 at (-420, 0, -420).
        const Vec3 cell{float(i % columns - columns / 2), 0.f, float(i / columns - columns / 2)};
        PersistentObjectData building{items[size_t(i) % items.size()].Id, Code::Data::Vector3Data::Of(cell * spacing)};
        if (building.Id == "wall" || building.Id == "block")
            building.Properties = {{ObjectPropertyType::ColorType, "Green"}};
        if (building.Id == "platform") building.Properties = {{ObjectPropertyType::ElementPos_Y, "3.5"}};
        map.PersistentObjects.push_back(building);
    }
    // MillisecondsOfTheFileRead builds the same path, so the two must change together.
    Files::WriteAtomically(Application::DataFolder() / "CustomMaps" / (std::string(MapName) + ".json"), map.ToJson());
}

/// The game, one frame before the scene of a large custom map begins.
class LargeMapGame : public GameDriver {
public:
    explicit LargeMapGame(int buildings) {
        WriteMap(buildings);
        Boot();
        Await("the menu", [this] { return CanTap("Map editor"); });
        // The choice has to stand before the load, since the scene begins with the next frame that
        // runs.
        CurrentMapData::MapModeType = MapModeType::MapEditor;
        CurrentMapData::MapType = MapType::Plane;
        CurrentMapData::CustomMap = true;
        CurrentMapData::CustomMapName = CurrentMapData::CustomMapFile = MapName;
        Scenes::Load("Plane");
    }
    // The choice outlives the run, and would reach the next benchmark.
    ~LargeMapGame() override { CurrentMapData::CustomMap = false; }
};

int PlacedCount() {
    using Code::Logic::Inventory::IInventorySpawningService;
    return int(Code::Services::AllServices::Container().Single<IInventorySpawningService>().PersistentObjects().size());
}

double MillisecondsOfAFrame(GameDriver& game) {
    // Done before the clock starts, so that its cost stays out of the figure.
    game.TakeInfoLines();
    const auto start = std::chrono::steady_clock::now();
    game.RunFrames();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the single division. It is the peak of the whole
    // process, so benchmarks that ran earlier count too.
    return double(usage.ru_maxrss) / 1024.0;
}

/// One undrawn frame of a map with that many placed buildings.
void IdleMap(benchmark::State& state) {
    LargeMapGame game(int(state.range(0)));
    game.RunFrames();
    // Buildings may arrive over several frames, so timing waits for the last of them.
    game.Await("the buildings", [&] { return PlacedCount() == state.range(0); });
    for (auto _ : state) game.RunFrames();
}

/// The time that the first frame of a load spends reading the map's file.
double MillisecondsOfTheFileRead() {
    const auto start = std::chrono::steady_clock::now();
    const auto map = SavedMapData::FromJson(
        Files::Read(Application::DataFolder() / "CustomMaps" / (std::string(MapName) + ".json")));
    // Keeps the optimiser from dropping the parsed map, which nothing else uses.
    benchmark::DoNotOptimize(map);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The undrawn frames of opening that map. The first one builds the scene and reads the file.
void LoadMap(benchmark::State& state) {
    LargeMapGame game(int(state.range(0)));
    state.counters["file_read_ms"] = MillisecondsOfTheFileRead();
    double slowest = 0.0;
    // Registered with one iteration, so the reported time is the whole load, from the first frame
    // to the last building.
    for (auto _ : state) {
        state.counters["first_frame_ms"] = MillisecondsOfAFrame(game);
        while (PlacedCount() < state.range(0)) slowest = std::max(slowest, MillisecondsOfAFrame(game));
    }
    // Stays 0 when the first frame already placed every building.
    state.counters["slowest_later_frame_ms"] = slowest;
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(IdleMap)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMap)->Arg(15)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
