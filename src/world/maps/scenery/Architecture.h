#pragma once

#include "world/maps/scenery/Structure.h"

/// Buildings and street furniture. Sizes are width, height and depth in metres.
namespace Architecture {

/// A flat-roofed block with a shop on its ground floor.
void AddTownBlock(SceneObject& root, Spot spot, Vec2 footprint, int floors, Color walls, Color awning);
void AddHouse(SceneObject& root, Spot spot, Color walls, Color roof);
void AddHangar(SceneObject& root, Spot spot, std::string_view label, Color roof);
void AddControlTower(SceneObject& root, Vec3 position);
void AddContainer(SceneObject& root, Spot spot, Color color);
/// A sign across a road.
void AddGantry(SceneObject& root, Spot spot, float span, std::string_view text);
void AddBoard(SceneObject& root, Spot spot, std::string_view text, Color color);
/// Its arm reaches to the front.
void AddStreetLamp(SceneObject& root, Spot spot);
void AddTrafficLight(SceneObject& root, Spot spot, bool green);
void AddFloodlight(SceneObject& root, Spot spot);
/// A pennant on a thin pole, which cars pass through.
void AddFlag(SceneObject& root, Vec3 position, Color color);
/// Raised paving with a kerb all round.
void AddPavement(SceneObject& root, Rect area);

} // namespace Architecture
