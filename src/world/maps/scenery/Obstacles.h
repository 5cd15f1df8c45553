#pragma once

#include "world/maps/scenery/Structure.h"

/// Things to crash into and jump off. Sizes are width, height and length in metres.
namespace Obstacles {

/// A massive block with a striped face and a target.
void AddCrashWall(SceneObject& root, Spot spot, Vec3 size);
void AddPillar(SceneObject& root, Vec3 position, float radius);
/// The spot is the middle of its foot.
void AddRamp(SceneObject& root, Spot spot, Vec3 size, Color color);
/// A ramp up to a platform that ends in a sheer drop.
void AddDropTower(SceneObject& root, Spot spot, Vec3 rampSize, float platformLength);
void AddSpeedBump(SceneObject& root, Spot spot, float width, float height);
/// Lines a hole that was dug there, with a slope to drive out by at its far end.
void AddPit(SceneObject& root, Rect area, float depth);
/// Red and white blocks in a row.
void AddBarrier(SceneObject& root, Vec3 from, Vec3 to);

} // namespace Obstacles
