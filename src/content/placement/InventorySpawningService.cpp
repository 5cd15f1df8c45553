/*
 * Turns an id into a placed object and keeps the list of those to save. Both SpawnItem overloads
 * look the item up, in one tab or across them, and pass the result to Create, which deals with a
 * failed lookup for both. Objects leave the list through the OnRemoved event, so code that removes
 * one has no need to tell this service.
 */
#include "content/placement/InventorySpawningService.h"

#include <fmt/core.h>

#include "content/bots/VehicleBot.h"
#include "content/objects/InventoryObject.h"
#include "engine/math/MathText.h"
#include "shell/assets/InventoryObjectsFactory.h"
#include "shell/config/InventoryStaticData.h"
#include "shell/config/StaticDataService.h"
#include "shell/logging/LoggerHelper.h"

namespace Code::Logic::Inventory {

using Helpers::LoggerHelper;

InventorySpawningService::InventorySpawningService(Services::StaticData::IStaticDataService& staticData,
                                                   Infrastructure::Factory::IInventoryObjectsFactory& factory,
                                                   Infrastructure::ICoroutineRunner& runner)
    : _inventoryObjectsFactory(&factory), _staticDataService(&staticData), _coroutineRunner(&runner) {
    // The event is shared by all inventory objects, so the handler also gets those that were
    // spawned without being saved.
    InventoryObject::OnRemoved.Subscribe(this, &InventorySpawningService::OnDeletedRemovableObject);
}

SceneObject* InventorySpawningService::SpawnItem(UI::Windows::Inventory::InventoryObjectType tab, const std::string& id,
                                                 Vec3 position, Quat rotation, bool save, bool preview) {
    LoggerHelper::Log(fmt::format("Spawning item {}, rotation.eulerAngles = {}", id, ToText(rotation.EulerAngles())));
    const StaticData::InventoryData* item = _staticDataService->InventoryStaticData().TryGetInventoryTabData(tab, id);
    InventoryObject* spawned = Create(item, id, position, rotation, save);
    if (!spawned) return nullptr;
    // Done while the object has not yet been activated by this method. The overload without a tab
    // skips this step.
    if (auto* bot = dynamic_cast<VehicleBot*>(spawned)) {
        bot->DisableVehicleComponents();
        bot->ResetModelPosition();
    }
    // Set before the activation, so that whatever the activation starts already sees the right
    // value.
    spawned->IsPreview = preview;
    spawned->Object().SetActive(true);
    return &spawned->Object();
}

SceneObject* InventorySpawningService::SpawnItem(const std::string& id, Vec3 position, Quat rotation, bool save) {
    const StaticData::InventoryData* item = _staticDataService->InventoryStaticData().TryGetInventoryData(id);
    // IsPreview keeps its default of false on this path.
    InventoryObject* spawned = Create(item, id, position, rotation, save);
    return spawned ? &spawned->Object() : nullptr;
}

InventoryObject* InventorySpawningService::Create(const StaticData::InventoryData* item, const std::string& id,
                                                  Vec3 position, Quat rotation, bool save) {
    // Checked before the factory is called, so a failed lookup leaves no object behind.
    if (!item) {
        LoggerHelper::LogError("InventorySpawningService", "InventoryObject with id " + id + " not found");
        return nullptr;
    }
    SceneObject& object = _inventoryObjectsFactory->CreateInventoryObject(*item->Template, position, rotation);
    // The template must carry an InventoryObject, since the result is used at once.
    const Ref spawned = object.GetComponent<InventoryObject>();
    spawned->SetMovableObject(true);
    spawned->SetRemovableObject(true);
    spawned->SetId(id);
    if (save) _persistentObjects.push_back(spawned);
    return spawned;
}

void InventorySpawningService::OnDeletedRemovableObject(IRemovableObject& removed) {
    // Without a match the list stays as it is; with one, the rest keep their order.
    std::erase(_persistentObjects, Ref(&removed));
}

} // namespace Code::Logic::Inventory
