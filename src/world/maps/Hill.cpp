/*
 * Builds a downhill map whose shape and ground come from formulas over a flat `place`, the world's
 * x and z. `HeightOf` and `SurfaceOf` are sampled once into a `TerrainData`, which has to exist
 * before the rest. The collider, the visible chunks, the flags and the plants then take their
 * heights from that data, so they agree on where the ground is. The data and the meshes count from
 * `Corner`, so a place must have `Corner` subtracted before it is looked up there.
 */
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"
#include "shell/config/LayersData.h"
#include "world/kit/ModelKit.h"
#include "world/maps/MapGrounds.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Obstacles.h"
#include "world/vehicles/Grounds.h"

namespace {

// Gives 6 by 6 chunks. The chunk size must divide `Cells`, or the last chunks would read past the
// grid.
constexpr int Cells = 72, CellsPerChunk = 12;
constexpr float CellSize = 10.f, Side = Cells * CellSize;
/// The summit's plateau lies around x = 0, z = 0, and the run leads down along +z.
constexpr Vec2 Corner{-Side * 0.5f, -170.f};
constexpr float SummitHeight = 135.f, PlateauRadius = 40.f, RunLength = 440.f;
constexpr float TrackHalfWidth = 13.f;
constexpr Vec2 Start{0.f, 32.f};

/// The terrain's layers, in order.
constexpr Surface GroundLayers[] = {Surface::Grass, Surface::Dirt, Surface::Gravel, Surface::Sand};

// Swings around zero, by about a half each way, in patches of roughly `size`. The offsets keep
// both coordinates positive over the whole map: at size 33 the lowest x is -360 / 33 + 40.3, about
// 29.4.
float Noise(Vec2 place, float size) { return Math::PerlinNoise(place.x / size + 40.3f, place.y / size + 70.7f) - 0.5f; }

/// The x of the track's middle, which swings more the lower it gets.
float TrackAt(float z) { return 42.f * Math::SmoothStep(0.f, 1.f, (z - 60.f) / 200.f) * std::sin((z - 60.f) / 62.f); }

// Behind the summit there is no track, so the distance to the summit stands in for it. The two
// cases meet at z = 0, where the track's middle is at x = 0.
float OffTrack(Vec2 place) { return place.y < 0.f ? place.Length() : std::abs(place.x - TrackAt(place.y)); }

/// 0 on the plateau and 1 at the foot. The back and the flanks are much steeper than the run.
float Descent(Vec2 place) {
    // The half axes of the oval foot: 310 to the sides, 440 down the run, but just 160 at the
    // back.
    const Vec2 reach{Side * 0.5f - 50.f, place.y > 0.f ? RunLength : -Corner.y - 10.f};
    const float distance = place.Length();
    // Also keeps the summit itself, where the distance is 0, out of the division below.
    if (distance <= PlateauRadius) return 0.f;
    // How far the foot lies in this direction. At (0, 220) it is 220 / 0.5 = 440, so the descent
    // is (220 - 40) / (440 - 40) = 0.45.
    const float foot = distance / Vec2{place.x / reach.x, place.y / reach.y}.Length();
    return Math::InverseLerp(PlateauRadius, foot, distance);
}

float HeightOf(Vec2 place) {
    const float descent = Descent(place);
    // Mostly an even slope, with 30% of a smooth curve to soften its top and bottom.
    const float profile = 1.f - Math::Lerp(descent, Math::SmoothStep(0.f, 1.f, descent), 0.3f);
    // Fades the bumps out towards the plateau and the foot, so that both join without a step. They
    // have full strength for descents from 1/6 to 5/6.
    const float onSlope = Math::Clamp01(6.f * Math::Min(descent, 1.f - descent));
    // 0 on the track, 1 from 68 off its middle. It blends the track's gentle rollers into the
    // crags beside it.
    const float wildness = Math::SmoothStep(0.f, 1.f, (OffTrack(place) - TrackHalfWidth) / 55.f);
    const float crags = 5.f + 34.f * Noise(place, 95.f) + 11.f * Noise(place, 33.f);
    const float rollers = 2.6f * descent * std::sin(place.y / 11.f);
    return Math::Max(SummitHeight * profile + onSlope * Math::Lerp(rollers, crags, wildness), 0.f);
}

bool IsSteep(Vec2 place) {
    constexpr float Step = CellSize * 0.5f, SteepestGrass = 0.72f;
    const auto rise = [&](Vec2 along) { return HeightOf(place + along * Step) - HeightOf(place - along * Step); };
    // Each rise is taken over 10 units, so the limit is 7.2, a slope of about 36 degrees.
    return Vec2{rise(Vec2::Right), rise(Vec2::Up)}.Length() > SteepestGrass * 2.f * Step;
}

Surface SurfaceOf(Vec2 place) {
    constexpr Vec2 SandPit{0.f, RunLength + 20.f};
    constexpr float SandRadius = 70.f;
    // The first match wins, so the order counts: sand covers the end of the track, and steepness
    // is asked about just where neither applies. Gravel covers the plateau up to z 22, which is 10
    // behind the start.
    if (Descent(place) == 0.f && place.y < Start.y - CellSize) return Surface::Gravel;
    // The noise makes the edge ragged, at about 50 to 90 from the middle.
    if (Distance(place, SandPit) < SandRadius + 40.f * Noise(place, 60.f)) return Surface::Sand;
    if (OffTrack(place) < TrackHalfWidth && place.y < SandPit.y) return Surface::Dirt;
    return IsSteep(place) ? Surface::Gravel : Surface::Grass;
}

std::shared_ptr<TerrainData> BuildTerrainData() {
    // Heights are stored as shares of this, so it must exceed whatever `HeightOf` returns. The
    // crags add at most about 27.5 to 135, well below 202.5.
    constexpr float HighestPossible = SummitHeight * 1.5f;
    constexpr int LayerCells = Cells * 2;
    auto data = std::make_shared<TerrainData>();
    data->Size = {Side, HighestPossible, Side};
    // One more than the cells, since both outer edges have vertices.
    data->HeightmapResolution = Cells + 1;
    for (int z = 0; z <= Cells; ++z)
        for (int x = 0; x <= Cells; ++x)
            data->Heights.push_back(HeightOf(Corner + Vec2{float(x), float(z)} * CellSize) / HighestPossible);

    data->AlphamapResolution = LayerCells;
    data->LayerCount = int(std::size(GroundLayers));
    for (int z = 0; z < LayerCells; ++z)
        for (int x = 0; x < LayerCells; ++x) {
            // Sampled at the middle of each 5 by 5 cell, whereas heights are sampled at the
            // corners.
            const Surface surface = SurfaceOf(Corner + Vec2{float(x) + 0.5f, float(z) + 0.5f} * (Side / LayerCells));
            // One layer gets the full weight. A surface missing from `GroundLayers` would leave
            // its cells with no weight at all, so what `SurfaceOf` may return must be listed
            // there.
            for (Surface layer : GroundLayers) data->LayerWeights.push_back(layer == surface ? 1.f : 0.f);
        }
    return data;
}

Color ColorOf(Vec2 place) {
    const Surface surface = SurfaceOf(place);
    const Color color = Surfaces::ColorOf(surface);
    return surface == Surface::Grass ? Lerp(color, Palette::Foliage, 0.1f + 1.f * Noise(place, 120.f)) : color;
}

/// Flat facets, whose corners take the colour of the ground beneath them.
std::shared_ptr<Mesh> BuildChunk(const TerrainData& data, int firstX, int firstZ) {
    MeshBuilder facets;
    for (int z = firstZ; z < firstZ + CellsPerChunk; ++z)
        for (int x = firstX; x < firstX + CellsPerChunk; ++x)
            facets.Triangle(data.Vertex(x, z), data.Vertex(x, z + 1), data.Vertex(x + 1, z))
                .Triangle(data.Vertex(x + 1, z), data.Vertex(x, z + 1), data.Vertex(x + 1, z + 1));

    const std::shared_ptr<Mesh> mesh = facets.Build("Terrain");
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    for (Vec3 vertex : mesh->Vertices()) {
        // Walks the finished mesh, so that colours match its vertices one to one in whatever order
        // the builder left them.
        colors.push_back(ColorOf(Corner + vertex.XZ()));
        uvs.push_back(vertex.XZ());
    }
    mesh->SetColors(std::move(colors));
    mesh->SetUvs(std::move(uvs));
    return mesh;
}

void AddTerrain(SceneObject& root, const std::shared_ptr<TerrainData>& data) {
    SceneObject& terrain = root.CreateChild("Terrain");
    terrain.SetLayer(LayersData::Ground);
    terrain.GetTransform().SetLocalPosition(OnGround(Corner));
    terrain.AddComponent<Terrain>().Data = data;
    terrain.AddComponent<TerrainCollider>();
    using Surfaces::GripOf;
    // In the order of `GroundLayers`, so a layer added or moved there has to be changed here too.
    MarkTerrain(terrain,
                {GripOf(GroundLayers[0]), GripOf(GroundLayers[1]), GripOf(GroundLayers[2]), GripOf(GroundLayers[3])});

    for (int z = 0; z < Cells; z += CellsPerChunk)
        for (int x = 0; x < Cells; x += CellsPerChunk)
            ModelKit::Show(terrain.CreateChild("Chunk"), BuildChunk(*data, x, z), {Surfaces::GrainOf(Surface::Sand)})
                .CastShadows = false;
}

void BuildSummit(SceneObject& root) {
    constexpr Vec2 Gate{0.f, 50.f};
    const auto onTop = [](float x, float z) { return Vec3{x, SummitHeight, z}; };
    // The gate stands 10 beyond the plateau's edge, where the ground already falls, so it is sunk
    // by 0.4.
    Architecture::AddGantry(root, {OnGround(Gate, HeightOf(Gate) - 0.4f)}, 18.f, "DOWNHILL");
    for (float side : {-1.f, 1.f}) Obstacles::AddBarrier(root, onTop(side * 6.5f, 39.f), onTop(side * 6.5f, 19.f));
    // Turned round, towards the steep back of the hill.
    Obstacles::AddRamp(root, {onTop(0.f, -20.f), 180.f}, {8.f, 2.f, 11.f}, Palette::Red);
    Architecture::AddHouse(root, {onTop(-24.f, 2.f), -90.f}, Palette::Wood, Palette::DarkSteel);
}

void FlagTheTrack(SceneObject& root, const TerrainData& data) {
    constexpr float FirstFlag = 76.f, Spacing = 24.f;
    for (float z = FirstFlag; z < RunLength; z += Spacing)
        for (float side : {-1.f, 1.f}) {
            // Flags run from z 76 to 436, red on the side of lower x and blue on the other.
            const Vec2 place{TrackAt(z) + side * TrackHalfWidth, z}, local = place - Corner;
            Architecture::AddFlag(root, OnGround(place, data.HeightAt(local.x, local.y)),
                                  side < 0.f ? Palette::Red : Palette::Blue);
        }
}

} // namespace

MapLayout BuildHillGround(SceneObject& root) {
    const std::shared_ptr<TerrainData> data = BuildTerrainData();
    AddTerrain(root, data);
    BuildSummit(root);
    FlagTheTrack(root, *data);

    // Makes a filter that returns the ground's height where something may stand, and nothing where
    // it may not. It keeps `margin` clear of the track and leaves the plateau free. It refers to
    // the local `data`, so it must not be kept after this function returns.
    const auto beside = [&](float margin, bool grassOnly) {
        return [&data, margin, grassOnly](Vec2 place) -> std::optional<float> {
            const bool free = OffTrack(place) > TrackHalfWidth + margin && Descent(place) > 0.f;
            if (!free || (grassOnly && SurfaceOf(place) != Surface::Grass)) return {};
            return data->HeightAt(place.x - Corner.x, place.y - Corner.y);
        };
    };
    // The first rectangle is given by corner and size, the second by two opposite corners. The
    // second planting thickens the woods beside the run.
    const Rect area{Corner.x, Corner.y, Side, Side}, alongTheRun = Between(-130.f, 20.f, 130.f, RunLength);
    Countryside::PlantWoods(root, area, 420, beside(12.f, true));
    Countryside::PlantWoods(root, alongTheRun, 170, beside(8.f, true));
    Countryside::ScatterBoulders(root, alongTheRun, 70, beside(0.f, false));
    Countryside::Surround(root, area);
    // Stops cars at z 510, beyond the run's end at 440 and before the map's edge at 550.
    Obstacles::AddCrashWall(root, {{0.f, 0.f, RunLength + 70.f}}, {40.f, 7.f, 4.f});
    return {.StartPosition = OnGround(Start, SummitHeight),
            .PreviewEye = {70.f, 112.f, 290.f},
            .PreviewTarget = {-5.f, 100.f, 110.f}};
}
