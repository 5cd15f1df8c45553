#pragma once

class Component;
class InventoryActionsUI;
class PropertiesPopup;

inline constexpr const char* InventoryWindowPath = "UI/Inventory/Window";

// In both, `parent` covers a canvas.
/// Hidden until the inventory opens; in the bottom right corner.
InventoryActionsUI& AddInventoryActions(Component& parent);
/// In the top right corner.
PropertiesPopup& AddPropertiesPopup(Component& parent);

/// The window, which lies along the top edge, and its cell.
void RegisterInventoryScreens();
/// The popup's modules, blocks and colour button.
void RegisterPropertiesScreens();
