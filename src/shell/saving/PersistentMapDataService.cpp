/*
 * Reads custom maps for the menu and writes the current one in two stages. SaveMap puts everything
 * a save needs into `_save`; the routine then turns a batch of objects into records each frame,
 * and WriteMap filters them, writes the file and reports the outcome. FinishSaving does the
 * remaining work in one go and also runs when a scene is ending. `_save` is set exactly while a
 * save is under way, and the routine depends on it, so the routine is stopped before `_save` is
 * replaced or finished early.
 */
#include "shell/saving/PersistentMapDataService.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/services/AllServices.h"

namespace Code::Logic::PersistentData {
namespace {

using Code::Data::Vector3Data;
using Helpers::LoggerHelper;

bool IsInMap(const IPersistentObject* object) { return object && object->Transform(); }

PersistentObjectData RecordOf(IPersistentObject& object) {
    // Comes before the pose is read, so that the record holds the pose that this call leaves.
    object.ReturnIfFallenOut();
    const Transform& pose = *object.Transform();
    return {object.Id(), Vector3Data::Of(pose.Position()), Vector3Data::Of(pose.EulerAngles()),
            object.PropertiesData()};
}

/// Logs why the menu could not open the map, if it could not.
bool IsUnusable(const SavedMapData& map, const std::string& file) {
    // A missing name counts as an empty one, which is refused. Past this check the name can be
    // dereferenced, as the message below does.
    if (!Services::Saving::IsPlainFileName(map.Name.value_or(""))) {
        Log::Error("The saved map in {} is left out: its name is missing or not a plain file name.", file);
        return true;
    }
    // A map type's enum name doubles as the name of its base scene.
    if (!Scenes::Exists(EnumName(map.MapType))) {
        Log::Error("The saved map '{}' in {} is left out: there is no base map of type {}.", *map.Name, file,
                   int(map.MapType));
        return true;
    }
    return false;
}

/// Its name in the folder, less the extension that every map file has.
std::string FileOf(const std::string& path) {
    // For a path ending in "/CustomMaps/Town.json" the result is "Town", the form that LoadMapData
    // and SaveMap take.
    std::string file = std::filesystem::path(path).filename().string();
    file.resize(file.size() - std::string_view(".json").size());
    return file;
}

} // namespace

PersistentMapDataService::PersistentMapDataService() {
    const auto& services = Services::AllServices::Container();
    _coroutineRunner = &services.Single<Infrastructure::ICoroutineRunner>();
    _persistentDataService = &services.Single<Services::Saving::IPersistentDataService>();
    // The routine would read objects that die with the scene, so what remains is built while they still live.
    Scenes::Ending().Subscribe(this, [this] { FinishSaving(); });
}

std::optional<SavedMapData> PersistentMapDataService::LoadMapData(const std::string& file) {
    LoggerHelper::Log("LoadMapData: " + file);
    bool succeeded = false;
    SavedMapData map =
        _persistentDataService->LoadData<SavedMapData>(PersistentDataPath::MapDataPath(), file, succeeded);
    // A failed read leaves a fresh record in `map`, so success is tested first and that record is
    // never judged. The path is put together only for the log line.
    if (!succeeded ||
        IsUnusable(map, Application::DataFolder().string() + PersistentDataPath::MapDataPath() + "/" + file + ".json"))
        return std::nullopt;
    return map;
}

void PersistentMapDataService::LoadAllSavedMapsData() {
    bool succeeded = false;
    std::vector<std::string> files;
    std::vector<SavedMapData> maps =
        _persistentDataService->LoadAllData<SavedMapData>(PersistentDataPath::MapDataPath(), succeeded, &files);
    _savedMapsData.clear();
    _savedMapFiles.clear();
    // Both lists come in the same order with one entry per record. An unusable map is skipped in
    // both, so an index into the maps also finds its file.
    for (size_t i = 0; i < maps.size(); ++i) {
        if (IsUnusable(maps[i], files[i])) continue;
        _savedMapsData.push_back(std::move(maps[i]));
        _savedMapFiles.push_back(FileOf(files[i]));
    }
    LoggerHelper::Log(fmt::format(" LoadAllSavedMapsData() count: {}", _savedMapsData.size()));
}

void PersistentMapDataService::SaveMap(std::string name, std::string file, MapType type, std::string image,
                                       Objects objects, Callback onComplete, Callback onFail) {
    // The old routine works on `_save`, so it must stop before that is replaced. The old save's
    // callbacks are dropped with it.
    _coroutineRunner->StopCoroutine(_saveMapRoutine);
    // Read before the list is moved away, to give every object a record slot at the same index.
    const size_t count = objects.size();
    _save = std::make_unique<Save>(Save{{std::move(name), type, std::move(image), {}},
                                        std::move(file),
                                        std::move(objects),
                                        std::vector<PersistentObjectData>(count),
                                        0,
                                        std::move(onComplete),
                                        std::move(onFail)});
    _saveMapRoutine = _coroutineRunner->StartCoroutine(SaveMapRoutine());
}

// With 45 objects the batches are 20, 20 and 5. The first two return true and wait a frame; the
// third returns false and the file is written in that same frame.
Routine PersistentMapDataService::SaveMapRoutine() {
    while (BuildRecords(SaveObjectsPerFrame)) co_await NextFrame{};
    WriteMap();
}

bool PersistentMapDataService::BuildRecords(size_t count) {
    Save& save = *_save;
    // Capped at the list's end: with 45 objects and 40 built, a count of 20 stops at 45. An object
    // already gone keeps a blank record, which holds its place so that later indexes still match.
    const size_t end = std::min(save.Objects.size(), save.Built + count);
    for (; save.Built < end; ++save.Built)
        if (IsInMap(save.Objects[save.Built])) save.Records[save.Built] = RecordOf(*save.Objects[save.Built]);
    return save.Built < save.Objects.size();
}

// Runs once for a save, from the routine or from FinishSaving. IsSaving is already false when a
// callback runs.
void PersistentMapDataService::WriteMap() {
    // Taken first, so that a callback may start the next save.
    const std::unique_ptr<Save> save = std::move(_save);
    SavedMapData& map = save->Map;
    // Asked again, since an object of an early batch may have been removed during a later one.
    for (size_t i = 0; i < save->Objects.size(); ++i)
        if (IsInMap(save->Objects[i])) map.PersistentObjects.push_back(std::move(save->Records[i]));

    // Exactly one outcome is reported, and an absent callback is skipped. The name is always
    // present here, as SaveMap sets it.
    if (_persistentDataService->SaveData(PersistentDataPath::MapDataPath(), save->File, map)) {
        LoggerHelper::Log("Successfully saved map '" + *map.Name + "'");
        if (save->OnComplete) save->OnComplete();
    } else {
        LoggerHelper::LogError("Failed to save map '" + *map.Name + "'");
        if (save->OnFail) save->OnFail();
    }
}

void PersistentMapDataService::FinishSaving() {
    if (!_save) return;
    // Stopped first, since WriteMap empties `_save` and the routine would otherwise resume without
    // it.
    _coroutineRunner->StopCoroutine(_saveMapRoutine);
    // A count as large as the whole list reaches the end in one call. It continues from `Built`,
    // so records from earlier frames are kept as they are.
    BuildRecords(_save->Objects.size());
    WriteMap();
}

} // namespace Code::Logic::PersistentData
