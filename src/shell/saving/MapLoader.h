#pragma once

#include "content/placement/IInventorySpawningService.h"
#include "shell/saving/PersistentMapDataService.h"

namespace Code::Logic::Maps {

class IMapLoader {
public:
    virtual ~IMapLoader() = default;
    /// Places the objects of the map that was read from "<file>.json" in the maps folder.
    virtual void LoadCustomMap(const std::string& file, SavedMapData map) = 0;
    /// Whether objects of the map are still to come.
    virtual bool IsLoading() const = 0;
};

/// Places a saved map's objects, a batch each frame. The load ends with the loader, and so never reaches the next
/// scene.
class MapLoader : public IMapLoader {
public:
    static constexpr int LoadObjectsPerFrame = 15;

    MapLoader(PersistentData::IPersistentMapDataService& mapDataService,
              Inventory::IInventorySpawningService& inventorySpawningService,
              Infrastructure::ICoroutineRunner& coroutineRunner)
        : _mapDataService(&mapDataService), _inventorySpawningService(&inventorySpawningService),
          _coroutineRunner(&coroutineRunner) {}
    ~MapLoader() override { _loadMapRoutine.Stop(); }

    void LoadCustomMap(const std::string& file, SavedMapData map) override;
    bool IsLoading() const override { return bool(_loadMapRoutine); }

private:
    void SpawnObjects(SavedMapData map);
    Routine LoadMapRoutine(std::vector<PersistentObjectData> records);
    void Spawn(PersistentObjectData& record);

    Ref<PersistentData::IPersistentMapDataService> _mapDataService;
    Ref<Inventory::IInventorySpawningService> _inventorySpawningService;
    Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    RoutineHandle _loadMapRoutine;
};

} // namespace Code::Logic::Maps
