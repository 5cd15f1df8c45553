#pragma once

#include <vector>

#include "engine/math/Vector.h"

class CarPath;
class SceneObject;
namespace Zelvan {
class CarController;
}

CarPath& PathOf(const SceneObject& bot);
/// Extends a placed bot's path, as if the player had added and dragged the points and set their speed.
void LayPath(const SceneObject& bot, const std::vector<Vec3>& points, int speed);
/// Throws unless a scenario plays.
Zelvan::CarController& CarOf(const SceneObject& bot);
