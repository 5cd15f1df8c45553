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
    /// For each of `SavedMapsData`, the file that it was read from, less ".json". A copied file keeps the name inside
    /// it, so a map is known by its file, not by its name.
    virtual const std::vector<std::string>& SavedMapFiles() const = 0;
    /// The map of "<file>.json" in the maps folder, read now. Nothing, with an error line that names the file, when the
    /// file is gone, cannot be read or parsed, or holds a map that the menu would leave out: an empty map in its place
    /// would be saved over it.
    virtual std::optional<SavedMapData> LoadMapData(const std::string& file) = 0;
    virtual void LoadAllSavedMapsData() = 0;
    /// Saves the objects, less those that are removed meanwhile, over the next frames, as the map `name` in
    /// "<file>.json". A newer save replaces it, and neither callback runs. If the scene is about to end first, the rest
    /// is saved at once, while its objects live.
    virtual void SaveMap(std::string name, std::string file, MapType type, std::string image, Objects objects,
                         Callback onComplete = {}, Callback onFail = {}) = 0;
    /// Whether a save has begun and not yet ended.
    virtual bool IsSaving() const = 0;
    /// Ends a save under way at once, callbacks and all; nothing when there is none.
    virtual void FinishSaving() = 0;
};

class PersistentMapDataService : public Tracked, public IPersistentMapDataService {
public:
    static constexpr int SaveObjectsPerFrame = 20;

    /// Takes the runner and the file service from the container.
    PersistentMapDataService();
    ~PersistentMapDataService() override { _saveMapRoutine.Stop(); }

    const std::vector<SavedMapData>& SavedMapsData() const override { return _savedMapsData; }
    const std::vector<std::string>& SavedMapFiles() const override { return _savedMapFiles; }
    std::optional<SavedMapData> LoadMapData(const std::string& file) override;
    void LoadAllSavedMapsData() override;
    void SaveMap(std::string name, std::string file, MapType type, std::string image, Objects objects,
                 Callback onComplete = {}, Callback onFail = {}) override;
    bool IsSaving() const override { return _save != nullptr; }
    void FinishSaving() override;

private:
    /// A save under way. Its records are built in list order; `Built` of them are done.
    struct Save {
        SavedMapData Map;
        std::string File;
        IPersistentMapDataService::Objects Objects;
        std::vector<PersistentObjectData> Records;
        size_t Built = 0;
        Callback OnComplete, OnFail;
    };

    Routine SaveMapRoutine();
    /// True while some remain.
    bool BuildRecords(size_t count);
    void WriteMap();

    Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    RoutineHandle _saveMapRoutine;
    Ref<Services::Saving::IPersistentDataService> _persistentDataService;
    std::vector<SavedMapData> _savedMapsData;
    std::vector<std::string> _savedMapFiles;
    std::unique_ptr<Save> _save;
};

} // namespace Code::Logic::PersistentData
