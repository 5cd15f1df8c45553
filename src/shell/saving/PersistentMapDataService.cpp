#include "shell/saving/PersistentMapDataService.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/services/AllServices.h"

namespace Code::Logic::PersistentData {
namespace {

using Code::Data::Vector3Data;
using Helpers::LoggerHelper;

bool IsInMap(const IPersistentObject* object) { return object && object->Transform(); }

PersistentObjectData RecordOf(const IPersistentObject& object) {
    const Transform& pose = *object.Transform();
    return {object.Id(), Vector3Data::Of(pose.Position()), Vector3Data::Of(pose.EulerAngles()),
            object.PropertiesData()};
}

/// Logs why the menu could not open the map, if it could not.
bool IsUnusable(const SavedMapData& map) {
    if (!Services::Saving::IsPlainFileName(map.Name.value_or(""))) {
        Log::Error("A saved map is left out: its name is missing or not a plain file name.");
        return true;
    }
    if (!Scenes::Exists(EnumName(map.MapType))) {
        Log::Error("The saved map '{}' is left out: there is no base map of type {}.", *map.Name, int(map.MapType));
        return true;
    }
    return false;
}

} // namespace

PersistentMapDataService::PersistentMapDataService() {
    const auto& services = Services::AllServices::Container();
    _coroutineRunner = &services.Single<Infrastructure::ICoroutineRunner>();
    _persistentDataService = &services.Single<Services::Saving::IPersistentDataService>();
    Scenes::Unloaded().Subscribe(this, [this] { _sceneEndedDuringSave = true; });
}

SavedMapData PersistentMapDataService::LoadMapData(const std::string& name) {
    LoggerHelper::Log("LoadMapData: " + name);
    bool succeeded = false;
    return _persistentDataService->LoadData<SavedMapData>(PersistentDataPath::MapDataPath(), name, succeeded);
}

void PersistentMapDataService::LoadAllSavedMapsData() {
    bool succeeded = false;
    _savedMapsData = _persistentDataService->LoadAllData<SavedMapData>(PersistentDataPath::MapDataPath(), succeeded);
    std::erase_if(_savedMapsData, IsUnusable);
    LoggerHelper::Log(fmt::format(" LoadAllSavedMapsData() count: {}", _savedMapsData.size()));
}

void PersistentMapDataService::SaveMap(std::string name, MapType type, std::string image, Objects objects,
                                       Callback onComplete, Callback onFail) {
    _coroutineRunner->StopCoroutine(_saveMapRoutine);
    _sceneEndedDuringSave = false;
    _saveMapRoutine = _coroutineRunner->StartCoroutine(SaveMapRoutine(
        {std::move(name), type, std::move(image), {}}, std::move(objects), std::move(onComplete), std::move(onFail)));
}

Routine PersistentMapDataService::SaveMapRoutine(SavedMapData map, Objects objects, Callback onComplete,
                                                 Callback onFail) {
    std::vector<PersistentObjectData> records(objects.size());
    for (size_t i = 0; i < objects.size() && !_sceneEndedDuringSave; ++i) {
        if (i > 0 && i % SaveObjectsPerFrame == 0) co_await NextFrame{};
        if (IsInMap(objects[i])) records[i] = RecordOf(*objects[i]);
    }
    // Asked again, since an object of an early batch may have been removed during a later one.
    for (size_t i = 0; i < objects.size(); ++i)
        if (IsInMap(objects[i])) map.PersistentObjects.push_back(std::move(records[i]));

    if (!_sceneEndedDuringSave && _persistentDataService->SaveData(PersistentDataPath::MapDataPath(), *map.Name, map)) {
        LoggerHelper::Log("Successfully saved map '" + *map.Name + "'");
        if (onComplete) onComplete();
    } else {
        LoggerHelper::LogError("Failed to save map '" + *map.Name + "'");
        if (onFail) onFail();
    }
}

} // namespace Code::Logic::PersistentData
