#pragma once

#include "vehicles/ground/IGroundEntity.h"

class TerrainData;

namespace Zelvan {

struct TerrainGroundConfig {
    std::string Caption;
    uint8_t TextureIndex = 0;
    Zelvan::GroundType GroundType = Zelvan::GroundType::Default;
};

/// Ground whose type follows the dominant layer of the terrain on the same object.
class TerrainGroundEntity : public IGroundEntity {
    DECLARE_TYPE(TerrainGroundEntity, IGroundEntity)

public:
    GroundType DefaultType = GroundType::Asphalt;
    std::vector<TerrainGroundConfig> GroundConfigs;
    std::vector<uint8_t> DominateTextures; ///< The dominant layer of cell (x, z), at width × x + z.
    float StepX = 0.f, StepZ = 0.f;        ///< The size of a cell, metres.

    /// Fills `DominateTextures` and the steps from the terrain. A map's builder calls it.
    void CacheDominantTextures();
    GroundConfigPtr GetGroundConfig(Vec3 position) const override;
    void OnCreate() override;

private:
    GroundType TypeAt(Vec3 position) const;

    std::unordered_map<uint8_t, GroundType> _groundConfigsDictionary;
    std::shared_ptr<const TerrainData> _terrainData;
    Vec3 _terrainPos;
};

} // namespace Zelvan
