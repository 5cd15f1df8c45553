#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

/// A square grid of heights that reaches from its object's position along +x and +z, with a square map of ground
/// layers over it. Each cell is split along the diagonal from (x + 1, z) to (x, z + 1).
class TerrainData : public Asset {
public:
    Vec3 Size{100.f, 10.f, 100.f}; ///< Metres.
    int HeightmapResolution = 0;   ///< Samples along each side.
    std::vector<float> Heights;    ///< Shares of `Size.y`, at [z * HeightmapResolution + x].
    int AlphamapResolution = 0;    ///< Cells along each side.
    int LayerCount = 0;
    std::vector<float> LayerWeights; ///< At [(z * AlphamapResolution + x) * LayerCount + layer].

    bool HasHeights() const;
    /// The local position of a sample.
    Vec3 Vertex(int x, int z) const;
    /// The surface's height in metres over a local point, which is clamped to the grid.
    float HeightAt(float x, float z) const;
    /// 0 outside the map.
    float LayerWeight(int x, int z, int layer) const;
};

/// Marks an object as terrain. A `TerrainCollider` beside it makes it solid, and a mesh shows it.
class Terrain : public Component {
    DECLARE_TYPE(Terrain, Component)

public:
    std::shared_ptr<TerrainData> Data;
};
