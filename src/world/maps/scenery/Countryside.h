#pragma once

#include <functional>
#include <optional>

#include "engine/math/Geometry.h"

class SceneObject;

/// What grows on and lies around a map. It is the same on every visit.
namespace Countryside {

/// The ground's height at (x, z), or nothing where the spot must stay free.
using Footing = std::function<std::optional<float>(Vec2)>;

/// Hills and mountains all round a rectangle whose rim lies at height zero, closed by unseen walls, and clouds above.
void Surround(SceneObject& root, Rect area);
/// `kind` is any number, and picks the shape, size and turn.
void AddTree(SceneObject& root, Vec3 position, int kind);
/// Tries that many spots, and keeps those that fall into groves.
void PlantWoods(SceneObject& root, Rect area, int attempts, const Footing& footing);
void ScatterBoulders(SceneObject& root, Rect area, int attempts, const Footing& footing);
/// Level ground everywhere but in the clearings.
Footing Outside(std::vector<Rect> clearings);

/// A repeatable stand-in for a random number in 0..1, which leaves the game's random source alone.
float Jitter(int index, int channel);

} // namespace Countryside
