#pragma once

#include <span>

#include "shell/config/MapType.h"
#include "world/maps/MapGrounds.h"

/// One built-in map.
struct BaseMap {
    MapType Type; ///< Its name is the scene's.
    const char* Name;
    MapLayout (*BuildGround)(SceneObject& root);
};

/// In the menu's order.
std::span<const BaseMap> BaseMaps();

/// The map's own ground, with what every map needs: entry point, cameras, screens, editor and start car.
void BuildMapScene(const BaseMap& map);
/// Makes what every map shares, the grounds' textures and the player's vehicles, so that no map's first frame waits for
/// it. The start-up scene calls this, behind the first curtain.
void PrepareMapAssets();
