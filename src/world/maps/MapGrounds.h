#pragma once

#include "engine/math/Vector.h"

class SceneObject;

/// Metres: how far a camera must see for the mountains around every map.
inline constexpr float MapViewDistance = 2600.f;
/// A camera that looks down on a map needs shadows this many times as far out as the driver's does.
inline constexpr float MapOverviewShadowReach = 3.f;

/// What the rest of the game needs to know about a map's ground.
struct MapLayout {
    Vec3 StartPosition;       ///< On the ground, where the player's car stands; the edit camera starts behind it.
    float StartHeading = 0.f; ///< Degrees of yaw.
    Vec3 PreviewEye;          ///< The menu's picture, twice as wide as high, is taken from here...
    Vec3 PreviewTarget;       ///< ...towards this point, with a field of view of 45 degrees.
};

// Each map has a file of its own, which builds its ground and scenery under `root`, and nothing else: no camera, sun
// or sky. Whatever objects can be placed on lies on the layer `LayersData::Ground`.
MapLayout BuildExperimentsGround(SceneObject& root);
MapLayout BuildPlaneGround(SceneObject& root);
MapLayout BuildTJunctionGround(SceneObject& root);
MapLayout BuildStraightGround(SceneObject& root);
MapLayout BuildHillGround(SceneObject& root);
