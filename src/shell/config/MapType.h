#pragma once

#include "engine/core/Enum.h"

/// The base maps. A value's name is its scene's name, and its number is stored in map files.
enum class MapType { None, Experiments, Plane, T_junction, Straight, Hill };
DESCRIBE_ENUM(MapType, None, Experiments, Plane, T_junction, Straight, Hill)

enum class MapModeType { None, Sandbox, MapEditor, Scenarios };
DESCRIBE_ENUM(MapModeType, None, Sandbox, MapEditor, Scenarios)

enum class MenuTabType { None, Sandbox, MapEditor, Scenarios };
DESCRIBE_ENUM(MenuTabType, None, Sandbox, MapEditor, Scenarios)
