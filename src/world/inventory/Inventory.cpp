/*
 * Turns the lists of items into the inventory's record and registers it, with the preview
 * materials and the screens. MakeRecord walks the tabs and their groups; for each item MakeRow
 * registers a template, loads it and takes its portrait. Bots copy templates that RegisterBots
 * registers, so that call has to come before the record is made.
 */
#include "world/inventory/Inventory.h"

#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "shell/assets/AssetPath.h"
#include "shell/config/InventoryStaticData.h"
#include "shell/config/StaticDataService.h"
#include "world/inventory/BuildingScreens.h"
#include "world/kit/Portraits.h"

using Code::UI::Windows::Inventory::InventoryObjectType;
namespace AssetPath = Code::Infrastructure::AssetManagement::AssetPath;

namespace {

constexpr int IconPixels = 192;

struct Tab {
    std::string Name;
    InventoryObjectType Type;
    // Several lists can share a tab; their items follow each other in this order.
    std::vector<InventoryItems> Groups;
};

std::vector<Tab> Tabs() {
    return {
        {"Buildings", InventoryObjectType::Building, {BuildingItems()}},
        {"Items", InventoryObjectType::LimitedItem, {LooseItems(), DollItems(), TrapItems()}},
        {"Vehicles", InventoryObjectType::Vehicle, {BotItems()}},
    };
}

// The item's template goes under a path made from its id, so an id has to be unique across all
// tabs.
Code::StaticData::InventoryData MakeRow(const InventoryItem& item) {
    const std::string path = "Prefabs/Inventory/" + item.Id;
    Resources::RegisterTemplate(path, item.Build);
    // Loading needs the registration above. The row points to the template, and the portrait shows
    // that same object.
    SceneObject& itemTemplate = *Resources::LoadTemplate(path);
    return {item.Id, &itemTemplate, Portraits::OfTemplate(itemTemplate, IconPixels, IconPixels, item.IconTurn)};
}

std::shared_ptr<Asset> MakeRecord() {
    auto record = std::make_shared<Code::StaticData::InventoryStaticData>();
    for (const Tab& tab : Tabs()) {
        record->InventoryTabsData.push_back({tab.Name, tab.Type});
        for (const InventoryItems& group : tab.Groups)
            for (const InventoryItem& item : group)
                record->InventoryTabsData.back().InventoryData.push_back(MakeRow(item));
    }
    return record;
}

/// It mostly glows, so that its colour is plain also on a dark model.
std::shared_ptr<Asset> MakePreviewMaterial(Color color) {
    auto material = Material::Create("Standard/Transparent");
    material->SetMainColor(color.Shaded(0.55f).WithAlpha(0.7f));
    material->SetColor("_EmissionColor", color.Shaded(0.7f));
    material->SetFloat("_Smoothness", 0.f);
    return material;
}

} // namespace

void RegisterInventory() {
    constexpr Color free = Color::Hex(0x35E36B), taken = Color::Hex(0xFF3B30);
    Resources::RegisterAsset(Code::Services::StaticData::StaticDataService::StaticDataInventoryPath, MakeRecord);
    // The colours are copied into the functions, as these outlive this call.
    Resources::RegisterAsset(AssetPath::GreenPreviewMaterialPath, [=] { return MakePreviewMaterial(free); });
    Resources::RegisterAsset(AssetPath::RedPreviewMaterialPath, [=] { return MakePreviewMaterial(taken); });
    RegisterBots();
    RegisterInventoryScreens();
    RegisterPropertiesScreens();
}
