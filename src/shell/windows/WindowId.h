/*
 * Lists the ids by which windows are opened and closed, and describes them by name.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Code::UI::Services::Windows {

enum class WindowId { None, Inventory, VehiclesSelection };
DESCRIBE_ENUM(WindowId, None, Inventory, VehiclesSelection)

} // namespace Code::UI::Services::Windows
