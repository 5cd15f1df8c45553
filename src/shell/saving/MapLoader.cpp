/*
 * Recreates a saved map's objects through the spawning service, in a coroutine that spreads the
 * work over frames. LoadCustomMap hands the records to SpawnObjects, which replaces any load still
 * running, and each record then goes through Spawn. A record that cannot be placed is passed over
 * and the load goes on.
 */
#include "shell/saving/MapLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "shell/logging/LoggerHelper.h"

namespace Code::Logic::Maps {

using Helpers::LoggerHelper;

void MapLoader::LoadCustomMap(const std::string& file, SavedMapData map) {
    LoggerHelper::Log("Loading map " + file);
    SpawnObjects(std::move(map));
}

void MapLoader::SpawnObjects(SavedMapData map) {
    LoggerHelper::Log("Spawn Objects");
    // Stopped first, so that two loads never place objects in turns.
    _coroutineRunner->StopCoroutine(_loadMapRoutine);
    _loadMapRoutine = _coroutineRunner->StartCoroutine(LoadMapRoutine(std::move(map.PersistentObjects)));
}

// Takes the records by value: they must live in the coroutine across its pauses, after the
// caller's map is gone.
Routine MapLoader::LoadMapRoutine(std::vector<PersistentObjectData> records) {
    LoggerHelper::Log(fmt::format("LoadMapCoroutine: obj count = {}", records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        // Pauses before records 15, 30 and so on, so 40 records take batches of 15, 15 and 10. The
        // check for zero avoids a pause before the first.
        if (i > 0 && i % LoadObjectsPerFrame == 0) co_await NextFrame{};
        Spawn(records[i]);
    }
    LoggerHelper::Log(fmt::format("Map objects loaded, count: {}", records.size()));
}

void MapLoader::Spawn(PersistentObjectData& record) {
    const Vec3 position = record.Position.ToVec3(), angles = record.Rotation.ToVec3();
    if (!IsFinite(position) || !IsFinite(angles)) {
        Log::Error("The saved object '{}' is left out: its position or rotation is not finite.", record.Id);
        return;
    }
    SceneObject* object = _inventorySpawningService->SpawnItem(record.Id, position, Quat::Euler(angles), true);
    // The service made no object for this record, so there is nothing to activate.
    if (!object) return;
    object->SetActive(true);
    if (auto* persistent = object->GetComponent<IPersistentObject>())
        persistent->SetProperties(std::move(record.Properties));
}

} // namespace Code::Logic::Maps
