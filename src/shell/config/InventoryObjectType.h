#pragma once

#include "engine/core/Enum.h"

namespace Code::UI::Windows::Inventory {

/// The kinds of inventory tab.
enum class InventoryObjectType { None, Building, LimitedItem, Vehicle };
DESCRIBE_ENUM(InventoryObjectType, None, Building, LimitedItem, Vehicle)

} // namespace Code::UI::Windows::Inventory
