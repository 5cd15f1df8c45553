/*
 * Declares the service that spawns inventory items and lists the ones that a save should write.
 * The list grows in Create and shrinks when an object is removed or on Cleanup.
 */
#pragma once

#include "content/placement/IInventorySpawningService.h"

class InventoryObject;
class IRemovableObject;

namespace Code::Infrastructure {
class ICoroutineRunner;
}
namespace Code::Infrastructure::Factory {
class IInventoryObjectsFactory;
}
namespace Code::Services::StaticData {
class IStaticDataService;
}
namespace Code::StaticData {
struct InventoryData;
}

namespace Code::Logic::Inventory {

/// Lives as long as a map. A removed object leaves its list at once.
class InventorySpawningService : public Tracked, public IInventorySpawningService {
public:
    InventorySpawningService(Services::StaticData::IStaticDataService& staticData,
                             Infrastructure::Factory::IInventoryObjectsFactory& factory,
                             Infrastructure::ICoroutineRunner& runner);

    // This is the live list, not a copy: removing an object while looping over it erases from the
    // vector being walked.
    const std::vector<Ref<IPersistentObject>>& PersistentObjects() const override { return _persistentObjects; }
    // The preview argument just sets IsPreview; SetupPreview is not called here.
    SceneObject* SpawnItem(UI::Windows::Inventory::InventoryObjectType tab, const std::string& id, Vec3 position,
                           Quat rotation, bool save, bool preview) override;
    SceneObject* SpawnItem(const std::string& id, Vec3 position, Quat rotation, bool save) override;
    // Forgets the objects without removing or destroying them.
    void Cleanup() override { _persistentObjects.clear(); }

private:
    // Gives null for a null item. It neither activates the object nor touches IsPreview.
    InventoryObject* Create(const StaticData::InventoryData* item, const std::string& id, Vec3 position, Quat rotation,
                            bool save);
    void OnDeletedRemovableObject(IRemovableObject& removed);

    Ref<Infrastructure::Factory::IInventoryObjectsFactory> _inventoryObjectsFactory;
    Ref<Services::StaticData::IStaticDataService> _staticDataService;
    Ref<Infrastructure::ICoroutineRunner> _coroutineRunner;
    std::vector<Ref<IPersistentObject>> _persistentObjects;
};

} // namespace Code::Logic::Inventory
