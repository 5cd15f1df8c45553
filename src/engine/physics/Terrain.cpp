/*
 * Turns a terrain's sample arrays into local points, surface heights and layer weights; height
 * queries read samples through `Vertex` once `HasHeights` has accepted the data.
 */
#include "engine/physics/Terrain.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Terrain) { FIELDS(Data); }

bool TerrainData::HasHeights() const {
    const bool hasSize = IsFinite(Size) && Size.x > 0.f && Size.y > 0.f && Size.z > 0.f;
    return hasSize && HeightmapResolution >= 2 && Heights.size() == size_t(HeightmapResolution * HeightmapResolution);
}

Vec3 TerrainData::Vertex(int x, int z) const {
    const float cells = float(HeightmapResolution - 1);
    return Scale({float(x) / cells, Heights.at(size_t(z * HeightmapResolution + x)), float(z) / cells}, Size);
}

float TerrainData::HeightAt(float x, float z) const {
    if (!HasHeights()) return 0.f;
    const int cells = HeightmapResolution - 1;
    const Vec2 grid = Vec2{Math::Clamp01(x / Size.x), Math::Clamp01(z / Size.z)} * float(cells);
    // On the far edge the grid value equals the cell count, so the cap keeps column + 1 and row +
    // 1 within the samples: with 3 samples a side, x = Size.x gives column 1 and u = 1.
    const int column = Math::Min(Math::FloorToInt(grid.x), cells - 1),
              row = Math::Min(Math::FloorToInt(grid.y), cells - 1);
    const float u = grid.x - float(column), v = grid.y - float(row);
    const float east = Vertex(column + 1, row).y, north = Vertex(column, row + 1).y;
    // The three weights sum to 1 in either triangle, and both formulas agree on the diagonal: at u
    // = v = 0.5 each gives (east + north) / 2.
    if (u + v <= 1.f) return Vertex(column, row).y * (1.f - u - v) + east * u + north * v;
    return Vertex(column + 1, row + 1).y * (u + v - 1.f) + east * (1.f - v) + north * (1.f - u);
}

float TerrainData::LayerWeight(int x, int z, int layer) const {
    const auto within = [](int index, int count) { return index >= 0 && index < count; };
    if (!within(x, AlphamapResolution) || !within(z, AlphamapResolution) || !within(layer, LayerCount)) return 0.f;
    const size_t index = size_t((z * AlphamapResolution + x) * LayerCount + layer);
    // A weight list shorter than the map reads as 0 past its end.
    return index < LayerWeights.size() ? LayerWeights[index] : 0.f;
}
