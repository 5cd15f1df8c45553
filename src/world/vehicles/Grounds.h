#pragma once

#include <initializer_list>

#include "vehicles/ground/GroundConfig.h"

class SceneObject;

/// Tells wheels what the collider on this object is made of. Unmarked ground is asphalt.
void MarkGround(SceneObject& ground, Zelvan::GroundType type);
/// The same for an object with a finished terrain: one type for each of its layers, in their order.
void MarkTerrain(SceneObject& terrain, std::initializer_list<Zelvan::GroundType> layers);

/// Fills the template of the scene's ground table.
void BuildGroundTable(SceneObject& root);
