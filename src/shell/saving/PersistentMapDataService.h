#pragma once

#include "content/objects/IPersistentObject.h"
#include "shell/saving/JSONDataService.h"
#include "shell/saving/SavedMapData.h"
#include "shell/startup/ICoroutineRunner.h"

namespace Code::Logic::PersistentData {

/// Saves and reads the player's custom maps.
class IPersistentMapDataService : public Services::IService {
public:
    using Objects = std::vector<Ref<IPersistentObject>>;
    using Callback = std::function<void()>;

    /// What the last `LoadAllSavedMapsData` found that can be opened.
    virtual const std::vector<SavedMapData>& SavedMapsData() const = 0;
    /// An empty map when the file is gone or broken.
    virtual SavedMapData LoadMapData(const std::string& name) = 0;
    virtual void LoadAllSavedMapsData() = 0;
    /// Saves the objects, less those that are removed meanwhile, over the next frames. A newer save replaces it, and
    /// neither callback runs. If the scene ends first, nothing is written and `onFail` runs after that scene is gone.
    virtual void SaveMap(std::string name, MapType type, std::string image, Objects objects, Callback onComplete = {},
                         Callback onFail = {}) = 0;
};

class PersistentMapDataService : public Tracked, public IPersistentMapDataService {
public:
    static constexpr int SaveObjectsPerFrame = 20;

    /// Takes the runner and the file service from the container.
    PersistentMapDataService();
    ~PersistentMapDataService() override { _saveMapRoutine.Stop(); }

    const std::vector<SavedMapData>& SavedMapsData() const override { return _savedMapsData; }
    SavedMapData LoadMapData(const std::string& name) override;
    void LoadAllSavedMapsData() override;
    void SaveMap(std::string name, MapType type, std::string image, Objects objects, Callback onComplete = {},
                 Callback onFail = {}) override;

private:
    Routine SaveMapRoutine(SavedMapData map, Objects objects, Callback onComplete, Callback onFail);

    Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    RoutineHandle _saveMapRoutine;
    Ref<Services::Saving::IPersistentDataService> _persistentDataService;
    std::vector<SavedMapData> _savedMapsData;
    bool _sceneEndedDuringSave = false;
};

} // namespace Code::Logic::PersistentData
