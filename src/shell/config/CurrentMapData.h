#pragma once

#include <string>

#include "shell/config/ConstantValues.h"
#include "shell/config/MapType.h"

/// What the menu chose, for the map scene to read. It keeps its values across scene loads.
struct CurrentMapData {
    static inline ::MapModeType MapModeType = ::MapModeType::None;
    static inline ::MapType MapType = ::MapType::None;
    static inline bool CustomMap = false;
    /// The last custom map's name, also after a built-in map was opened.
    static inline std::string CustomMapName;
    /// The file that the last custom map was listed from, less ".json". It need not bear the map's name, and another
    /// file may hold a map of that name too.
    static inline std::string CustomMapFile;
    static inline float CameraSpeed = ConstantValues::DEFAULT_CAMERA_SPEED; ///< Of the edit camera, in m/s.
};
