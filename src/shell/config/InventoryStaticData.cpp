/*
 * Finds placeable items by tab kind, by id or by both, scanning tabs and items in their stored
 * order. The results point into the asset's own lists, so changing those lists can leave them
 * dangling.
 */
#include "shell/config/InventoryStaticData.h"

#include <stdexcept>

namespace Code::StaticData {

// Stops at the first tab of the kind, even if its list is empty.
const std::vector<InventoryData>& InventoryStaticData::GetInventoryDataForType(TabKind kind) const {
    for (const InventoryTabData& tab : InventoryTabsData)
        if (tab.TabType == kind) return tab.InventoryData;
    throw std::out_of_range("The inventory has no tab of the kind " + EnumName(kind) + ".");
}

const InventoryData* InventoryStaticData::TryGetInventoryTabData(TabKind kind, std::string_view id) const {
    for (const InventoryTabData& tab : InventoryTabsData) {
        // Several tabs may share a kind, so a miss in one goes on to the next.
        if (tab.TabType != kind) continue;
        if (const InventoryData* item = TryGetInventoryData(id, tab.InventoryData)) return item;
    }
    return nullptr;
}

// If an id occurs in two tabs, the earlier tab wins.
const InventoryData* InventoryStaticData::TryGetInventoryData(std::string_view id) const {
    for (const InventoryTabData& tab : InventoryTabsData)
        if (const InventoryData* item = TryGetInventoryData(id, tab.InventoryData)) return item;
    return nullptr;
}

const InventoryData* InventoryStaticData::TryGetInventoryData(std::string_view id,
                                                              const std::vector<InventoryData>& items) {
    for (const InventoryData& item : items)
        if (item.ID == id) return &item;
    return nullptr;
}

} // namespace Code::StaticData
