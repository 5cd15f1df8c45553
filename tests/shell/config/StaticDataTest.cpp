/*
 * Checks look-ups in the static configuration: inventory items by type and id, colours from hex
 * text, and layer masks by type or name.
 */
#include "shell/config/ColorStaticData.h"
#include "shell/config/InventoryStaticData.h"
#include "shell/config/LayersData.h"
#include "support/EngineTest.h"

using namespace Logic::StaticData;

namespace {

using StaticData = EngineTest;

TEST_F(StaticData, InventoryLookUpsTakeTheFirstMatchAcrossTabs) {
    using enum Code::UI::Windows::Inventory::InventoryObjectType;
    Code::StaticData::InventoryStaticData inventory;
    inventory.InventoryTabsData = {
        {"A", Building, {{"ramp"}}}, {"B", LimitedItem, {{"cone"}}}, {"C", Building, {{"cone"}}}};
    const auto& tabs = inventory.InventoryTabsData;
    // With a type given, tab B is skipped and the cone of tab C found; without one, tab B comes
    // first.
    EXPECT_EQ(inventory.TryGetInventoryTabData(Building, "cone"), &tabs[2].InventoryData[0]);
    EXPECT_EQ(inventory.TryGetInventoryData("cone"), &tabs[1].InventoryData[0]);
    EXPECT_EQ(inventory.TryGetInventoryTabData(LimitedItem, "ramp"), nullptr);
    EXPECT_EQ(inventory.TryGetInventoryData("Ramp"), nullptr);
    EXPECT_ANY_THROW(inventory.GetInventoryDataForType(Vehicle));
}

TEST_F(StaticData, ColoursAndLayersAreReadByName) {
    // The last two digits are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(ColorStaticData::HexToColor("#2387FF80"), Color::Hex(0x2387FF, 128.f / 255.f));
    EXPECT_EQ(ColorStaticData::HexToColor("0x2387FF"), Color::Hex(0x2387FF));
    LayersData::NameLayers();
    EXPECT_EQ(LayersData::LayerByTypes({LayerType::Ground, LayerType::Building}), 0b10001000u);
    // An unknown name gives -1, not an empty mask.
    EXPECT_EQ(LayersData::LayerMaskByName("Nothing"), -1);
}

} // namespace
