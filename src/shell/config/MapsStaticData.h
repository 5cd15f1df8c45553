#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "shell/config/MapType.h"

class Sprite;

struct MapData {
    std::string Name;
    std::string SceneName;
    ::MapType MapType = ::MapType::None;
    std::shared_ptr<Sprite> PreviewImage;
    std::string File; ///< A saved map's file in the maps folder, less ".json"; empty for a built-in map.
};

/// The built-in maps, in the menu's order.
class MapsStaticData : public Asset {
public:
    std::vector<MapData> Maps;
};
