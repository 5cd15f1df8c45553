#pragma once

#include "content/objects/IPersistentObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "shell/config/InventoryObjectType.h"
#include "shell/services/IService.h"

namespace Code::Logic::Inventory {

/// Creates inventory items by id. An unknown id logs an error and gives null.
class IInventorySpawningService : public Services::IService {
public:
    /// The objects that a save writes, in the order in which they were spawned.
    virtual const std::vector<Ref<IPersistentObject>>& PersistentObjects() const = 0;
    /// From the given tab, activated.
    virtual SceneObject* SpawnItem(UI::Windows::Inventory::InventoryObjectType tab, const std::string& id,
                                   Vec3 position, Quat rotation, bool save, bool preview) = 0;
    /// From any tab, as its template is.
    virtual SceneObject* SpawnItem(const std::string& id, Vec3 position, Quat rotation, bool save) = 0;
    virtual void Cleanup() = 0;
};

} // namespace Code::Logic::Inventory
