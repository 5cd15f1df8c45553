#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneObject;

/// One row of the inventory.
struct InventoryItem {
    /// Map files store it, so it never changes. Its cell shows it in words: "large_ramp" reads "Large ramp".
    std::string Id;
    /// Fills the template's root, with the help of the item kit.
    std::function<void(SceneObject& root)> Build;
    float IconTurn = 0.f; ///< Degrees, for an item whose front is not its best side.
};
using InventoryItems = std::vector<InventoryItem>;

InventoryItems BuildingItems();
InventoryItems LooseItems();
InventoryItems DollItems();
InventoryItems TrapItems();
InventoryItems BotItems();

/// The bots' real cars, their paths and their drivers' settings.
void RegisterBots();

/// The items with their record, the preview materials, and the templates of the inventory and the properties popup.
void RegisterInventory();
