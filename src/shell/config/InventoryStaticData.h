#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"
#include "shell/config/InventoryObjectType.h"

class SceneObject;
class Sprite;

namespace Code::StaticData {

struct InventoryData {
    std::string ID; ///< Stored in map files, so it never changes.
    Ref<SceneObject> Template;
    std::shared_ptr<Sprite> Icon;
    int RewardedAdCost = 0;
};

struct InventoryTabData {
    std::string TabName;
    UI::Windows::Inventory::InventoryObjectType TabType{};
    std::vector<StaticData::InventoryData> InventoryData; ///< In display order.
};

/// The placeable items, by tab. The `TryGet` look-ups give the first match, or null.
class InventoryStaticData : public Asset {
public:
    using TabKind = UI::Windows::Inventory::InventoryObjectType;

    std::vector<InventoryTabData> InventoryTabsData;

    /// The items of the first tab of that kind; throws when there is none.
    const std::vector<InventoryData>& GetInventoryDataForType(TabKind kind) const;
    const InventoryData* TryGetInventoryTabData(TabKind kind, std::string_view id) const;
    const InventoryData* TryGetInventoryData(std::string_view id) const;
    static const InventoryData* TryGetInventoryData(std::string_view id, const std::vector<InventoryData>& items);
};

} // namespace Code::StaticData
