/*
 * Finds the ground type under a world position from a grid of dominant terrain layers.
 * CacheDominantTextures computes the grid and cell sizes ahead of time, and OnCreate prepares the
 * layer lookup and the terrain's origin. GetGroundConfig then goes from position to cell, layer,
 * type and finally config. The grid has to be cached again whenever the terrain's size, resolution
 * or painting changes.
 */
#include "vehicles/ground/TerrainGroundEntity.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Terrain.h"
#include "engine/scene/Transform.h"

namespace Zelvan {
namespace {

// On equal weights the lower layer wins, because only a strictly greater weight replaces it.
uint8_t DominantLayer(const TerrainData& terrain, int x, int z) {
    int dominant = 0;
    for (int layer = 1; layer < terrain.LayerCount; ++layer)
        if (terrain.LayerWeight(x, z, layer) > terrain.LayerWeight(x, z, dominant)) dominant = layer;
    return uint8_t(dominant);
}

} // namespace

DEFINE_TYPE(TerrainGroundEntity) { FIELDS(DefaultType, GroundConfigs, DominateTextures, StepX, StepZ); }

void TerrainGroundEntity::OnCreate() {
    // When a texture index is listed twice, the first entry counts.
    for (const TerrainGroundConfig& config : GroundConfigs)
        if (!_groundConfigsDictionary.try_emplace(config.TextureIndex, config.GroundType).second)
            Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                       config.TextureIndex);
    if (const auto* terrain = GetComponent<Terrain>()) _terrainData = terrain->Data;
    // Read once, so lookups assume that the terrain stays where it was created.
    _terrainPos = GetTransform().Position();
}

void TerrainGroundEntity::CacheDominantTextures() {
    const auto* terrain = GetComponent<Terrain>();
    if (!terrain || !terrain->Data || terrain->Data->AlphamapResolution <= 0) return;
    const TerrainData& data = *terrain->Data;
    const int width = data.AlphamapResolution;
    StepX = data.Size.x / float(width);
    StepZ = data.Size.z / float(width);

    DominateTextures.clear();
    // x must be the outer loop: TypeAt reads cell (x, z) at width * x + z.
    for (int x = 0; x < width; ++x)
        for (int z = 0; z < width; ++z) DominateTextures.push_back(DominantLayer(data, x, z));
    Log::Info("Dominant textures cached");
}

GroundConfigPtr TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    return GroundDetection::GetGroundConfig(TypeAt(position));
}

GroundType TerrainGroundEntity::TypeAt(Vec3 position) const {
    const int width = _terrainData ? _terrainData->AlphamapResolution : 0;
    // A missing or incomplete cache gives the default type instead of an index past the end.
    if (width <= 0 || DominateTextures.size() < size_t(width * width)) return DefaultType;

    const auto cell = [width](float offset, float step) {
        // Positions beyond the terrain take the nearest edge cell.
        return Math::Clamp(Math::FloorToInt(offset / step), 0, width - 1);
    };
    const Vec3 offset = position - _terrainPos;
    // With width 512 and steps of 2 m, an offset of x 5, z 3 is cell (2, 1), at index 512 * 2 + 1
    // = 1025.
    const uint8_t texture = DominateTextures[size_t(width * cell(offset.x, StepX) + cell(offset.z, StepZ))];
    const auto found = _groundConfigsDictionary.find(texture);
    return found != _groundConfigsDictionary.end() ? found->second : DefaultType;
}

} // namespace Zelvan
