#pragma once

#include "engine/math/Vector.h"

class SceneObject;
struct FigureLook;

/// The pieces of the rescue game's level. Each fills `root` and makes it editable; its origin is where one stands.
namespace RescueProps {

/// A grassy slab with a rock hanging below it; `size` is x by z.
void BuildIsland(SceneObject& root, Vec2 size);
void BuildTree(SceneObject& root);
void BuildGoal(SceneObject& root);
void BuildCharacter(SceneObject& root, const FigureLook& look);
/// Bridges a gap that begins at the origin and runs `span` metres along +z.
void BuildFerryLine(SceneObject& root, float span);

} // namespace RescueProps
