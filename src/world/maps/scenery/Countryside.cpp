/*
 * Surrounds a map's flat ground with hills, unseen walls and clouds, and plants trees and boulders
 * on it. Nothing here draws on a random generator: `Jitter` hashes an index and a channel, so a
 * map comes out the same each time it is built, and changing an index or the order of attempts
 * moves the scenery. For planting, a `Footing` supplied by the caller answers for each place with
 * a ground height or with nothing, which means keep off.
 */
#include "world/maps/scenery/Countryside.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Resources.h"
#include "shell/config/LayersData.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/ModelKit.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/vehicles/Grounds.h"

using Countryside::Jitter;

namespace {

/// A band of land around the map: how far out it lies, and between which heights, in metres.
struct Band {
    float Distance, Lowest, Highest;
};
// From the inside out. The first band is the rim itself, at height 0, and the last falls below
// ground level behind the peaks. Distances vary by 8 percent either way, and the steps are wide
// enough that neighbours cannot cross: 560 reaches 605 at most, and 700 starts at 644.
constexpr Band Bands[] = {{0, 0, 0},    {45, 0, 5},     {105, 1, 16},   {185, 3, 32}, {290, 4, 44},
                          {420, 5, 62}, {560, 15, 130}, {700, 40, 225}, {900, -20, 0}};
constexpr int PointsPerSide = 14;
constexpr float TreeLine = 55.f, SnowLine = 128.f;
constexpr int TreeShapes = 4, BoulderShapes = 3, CloudCount = 22;
constexpr float TreeDrawDistance = 620.f;

Vec2 PointIn(Rect area, int index) { return area.Min() + Scale(area.Size(), {Jitter(index, 1), Jitter(index, 2)}); }

/// Clockwise, seen from above.
MeshBuilder::Ring BandAround(Rect area, const Band& band, int seed) {
    const Vec2 min = area.Min(), max = area.Max();
    const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
    MeshBuilder::Ring ring;
    const auto add = [&](Vec2 rim) {
        // A ring has 56 points, so steps of 1000 keep the indices of the bands apart.
        const int index = seed * 1000 + int(ring.size());
        const Vec2 fromMiddle = rim - area.Center();
        // Dividing by the area's size first makes the corners point outwards at 45 degrees,
        // however long and narrow the map is.
        const Vec2 outwards = Vec2{fromMiddle.x / area.Width, fromMiddle.y / area.Height}.Normalized();
        const Vec2 place = rim + outwards * (band.Distance * (0.92f + 0.16f * Jitter(index, 0)));
        // Broad noise gives 60 percent of the height, so that neighbouring points rise together,
        // and the jitter roughens it with the rest. In the 40 to 225 band, a swell of 1 and a
        // jitter of 0.5 give 0.8 of the way, or 188 m.
        const float swell =
            Math::InverseLerp(0.25f, 0.75f, Math::PerlinNoise(place.x / 260.f + 9.3f, place.y / 260.f + 4.1f));
        ring.push_back(OnGround(place, Math::Lerp(band.Lowest, band.Highest, 0.6f * swell + 0.4f * Jitter(index, 1))));
    };
    // Each side includes its first corner and leaves the last to the next side, so no point occurs
    // twice.
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < PointsPerSide; ++i)
            add(Lerp(corners[side], corners[(side + 1) % 4], float(i) / PointsPerSide));
    return ring;
}

void AddSlope(MeshBuilder& land, Vec3 a, Vec3 b, Vec3 c, int index) {
    // Shifts the height by up to 15 m for the choice of colour alone, which frays the edges of
    // rock and snow; the triangle keeps its shape. An average of 70 m is green, but with a shift
    // of +12 it passes 77 and becomes rock.
    const float height = (a.y + b.y + c.y) / 3.f + 30.f * (Jitter(index, 3) - 0.5f);
    const Color green = Lerp(Palette::Grass, Palette::Foliage, height / TreeLine);
    const Color color = height > SnowLine ? Palette::White : height > TreeLine * 1.4f ? Palette::Rock : green;
    land.Tint(color.Shaded(0.96f + 0.06f * Jitter(index, 4))).Triangle(a, b, c);
}

void AddHills(SceneObject& root, Rect area) {
    MeshBuilder land;
    MeshBuilder::Ring inner = BandAround(area, Bands[0], 0);
    int face = 0;
    for (int band = 1; band < int(std::size(Bands)); ++band) {
        const MeshBuilder::Ring outer = BandAround(area, Bands[band], band);
        // Joins points of equal index, two triangles to each gap. Both rings must have the same
        // number of points, and the modulo closes the last gap.
        for (size_t i = 0; i < inner.size(); ++i) {
            const size_t next = (i + 1) % inner.size();
            AddSlope(land, inner[i], outer[i], outer[next], ++face);
            AddSlope(land, inner[i], outer[next], inner[next], ++face);
        }
        inner = outer;
    }

    SceneObject& hills = root.CreateChild("Hills");
    hills.SetLayer(LayersData::Ground);
    const std::shared_ptr<Mesh> mesh = land.Build("Hills");
    ModelKit::Show(hills, mesh).CastShadows = false;
    // Collides with the same mesh that is drawn, so wheels follow the visible slopes.
    hills.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    MarkGround(hills, Surfaces::GripOf(Surface::Grass));
}

/// Unseen walls among the mountains, so that nothing leaves the land and falls for ever.
void AddBoundary(SceneObject& root, Rect area) {
    // Metres. At the corners the outermost band reaches little farther along either axis.
    constexpr float Reach = 550.f, Thickness = 50.f, Bottom = -50.f, Top = 2000.f;
    // The outermost band moves at least 900 * 0.92 * 0.707, about 585 m, along each axis at a
    // corner, so walls at 550 m still stand over land.
    const Rect inside = Grown(area, Reach), outside = Grown(inside, Thickness);
    const Vec2 min = outside.Min(), max = outside.Max();
    for (const Rect side :
         {Between(min.x, min.y, inside.Min().x, max.y), Between(inside.Max().x, min.y, max.x, max.y),
          Between(min.x, min.y, max.x, inside.Min().y), Between(min.x, inside.Max().y, max.x, max.y)}) {
        SceneObject& wall = root.CreateChild("Boundary");
        wall.SetLayer(Layers::IgnoreRaycast);
        BoxCollider& collider = wall.AddComponent<BoxCollider>();
        collider.SetCenter(OnGround(side.Center(), (Bottom + Top) * 0.5f));
        collider.SetSize({side.Width, Top - Bottom, side.Height});
    }
}

std::shared_ptr<Mesh> CloudMesh() {
    return MeshBuilder()
        .Ellipsoid({0.f, 5.f, 0.f}, {34.f, 19.f, 26.f}, 7)
        .Ellipsoid({-36.f, -1.f, 5.f}, {28.f, 12.f, 20.f}, 6)
        .Ellipsoid({38.f, -1.f, -4.f}, {32.f, 13.f, 22.f}, 6)
        .Build("Cloud");
}

void AddClouds(SceneObject& root, Rect area) {
    const std::shared_ptr<Mesh> mesh = CloudMesh();
    const auto material = Materials::Glowing(Color::White.Shaded(0.55f), Color::Hex(0xDFE4EC));
    const Vec2 reach = area.Size() * 0.5f + Vec2::One * 800.f;
    for (int i = 0; i < CloudCount; ++i) {
        // Each cloud has its own sector of about 16 degrees and strays over 70 percent of it at
        // most, so the centres never share a direction.
        const float heading = 360.f * (float(i) + 0.7f * Jitter(i, 0)) / CloudCount;
        const Vec3 direction = Quat::Euler(0.f, heading, 0.f) * Vec3::Forward;
        // Between 0.55 and 1 times the reach. Around a lawn 520 m wide the reach is 1060 m, so
        // clouds there lie from 583 m outwards.
        const Vec2 place = area.Center() + Scale(direction.XZ(), reach) * (0.55f + 0.45f * Jitter(i, 1));
        SceneObject& cloud =
            ModelKit::AddPart(root, "Cloud", mesh, {material}, OnGround(place, 210.f + 110.f * Jitter(i, 2)),
                              {0.f, heading + 60.f * Jitter(i, 3), 0.f});
        cloud.GetTransform().SetLocalScale(Vec3::One * (0.7f + 0.7f * Jitter(i, 4)));
        cloud.GetComponent<MeshRenderer>()->CastShadows = false;
    }
}

std::shared_ptr<Mesh> TreeMesh(int shape) {
    constexpr Color Leaves[TreeShapes] = {Color::Hex(0x3E7A4A), Palette::Foliage, Color::Hex(0x6BA344),
                                          Color::Hex(0x96AE3F)};
    constexpr int Firs = 2;
    MeshBuilder tree;
    // The trunk begins a metre below the ground, which hides its foot on slopes. The second tint
    // colours what follows, not the trunk.
    tree.Tint(Palette::Bark).Cone(Vec3::Down, Vec3::Up * 4.f, 0.42f, 0.f, 4).Tint(Leaves[shape]);
    if (shape >= Firs) return tree.Ellipsoid(Vec3::Up * 4.6f, {2.7f, 2.7f, 2.5f}, 7).Build("Tree");
    return tree.Cone(Vec3::Up * 1.6f, Vec3::Up * 6.6f, 2.5f, 0.f, 6)
        .Tint(Leaves[shape].Shaded(1.1f))
        .Cone(Vec3::Up * 4.4f, Vec3::Up * 9.f, 1.8f, 0.f, 5)
        .Build("Fir");
}

std::shared_ptr<Mesh> BoulderMesh(int shape) {
    const Vec3 tilt{25.f + 30.f * float(shape), 0.f, 20.f};
    return MeshBuilder()
        .Tint(Palette::Rock)
        .Place({}, tilt)
        .Ellipsoid({}, {1.5f, 1.1f, 1.2f}, 5 + shape % 2)
        .Build("Boulder");
}

SceneObject& AddNatural(SceneObject& root, const std::shared_ptr<Mesh>& mesh, Vec3 position, int kind, float scale) {
    SceneObject& object = ModelKit::AddPart(root, mesh->Name, mesh, {}, position, {0.f, 360.f * Jitter(kind, 5), 0.f});
    object.GetTransform().SetLocalScale(Vec3::One * scale);
    object.GetComponent<MeshRenderer>()->DrawDistance = TreeDrawDistance;
    return object;
}

} // namespace

// Returns a value from 0 up to, but not including, 1. The top 24 bits fit a float exactly, so the
// division cannot round up to 1. Unsigned arithmetic wraps, so negative indices work as well.
float Countryside::Jitter(int index, int channel) {
    uint32_t hash = uint32_t(index) * 0x9E3779B1u + uint32_t(channel + 1) * 0x7F4A7C15u;
    hash = (hash ^ hash >> 16) * 0x85EBCA6Bu;
    hash = (hash ^ hash >> 13) * 0xC2B2AE35u;
    return float(hash >> 8) / float(1 << 24);
}

void Countryside::Surround(SceneObject& root, Rect area) {
    // Tucked under the rim, so that no seam shows.
    AddHills(root, Grown(area, -0.05f));
    AddBoundary(root, area);
    AddClouds(root, area);
}

void Countryside::AddTree(SceneObject& root, Vec3 position, int kind) {
    // `kind` must not be negative, as the remainder picks an entry in the table of leaf colours.
    // Trees of one shape share a mesh and differ in turn and size, which also come from `kind`.
    const int shape = kind % TreeShapes;
    const auto mesh = Resources::Shared("Meshes/Tree" + std::to_string(shape), [&] { return TreeMesh(shape); });
    CapsuleCollider& trunk =
        AddNatural(root, mesh, position, kind, 0.95f + 0.6f * Jitter(kind, 6)).AddComponent<CapsuleCollider>();
    // The capsule reaches from -1 to 6 m, in the tree's own measure, and covers the trunk alone:
    // cars can pass beneath the crown's edge.
    trunk.SetCenter(Vec3::Up * 2.5f);
    trunk.SetRadius(0.3f);
    trunk.SetHeight(7.f);
}

void Countryside::PlantWoods(SceneObject& root, Rect area, int attempts, const Footing& footing) {
    constexpr float GroveSize = 70.f;
    for (int i = 0; i < attempts; ++i) {
        const Vec2 place = PointIn(area, i);
        // Drops places where slow noise is low, which gathers the trees into groves with open land
        // between them. `attempts` is thus an upper limit, not the number of trees.
        if (Math::PerlinNoise(place.x / GroveSize + 31.7f, place.y / GroveSize + 17.2f) < 0.5f) continue;
        if (const std::optional<float> height = footing(place)) AddTree(root, OnGround(place, *height), i);
    }
}

void Countryside::ScatterBoulders(SceneObject& root, Rect area, int attempts, const Footing& footing) {
    for (int i = 0; i < attempts; ++i) {
        // Counts down from -1, so that boulders do not land on the places tried for trees, which
        // count up from 0.
        const Vec2 place = PointIn(area, -1 - i);
        const std::optional<float> height = footing(place);
        if (!height) continue;
        const int shape = i % BoulderShapes;
        const auto mesh =
            Resources::Shared("Meshes/Boulder" + std::to_string(shape), [&] { return BoulderMesh(shape); });
        ColliderKit::AddHull(AddNatural(root, mesh, OnGround(place, *height), i, 0.9f + 1.8f * Jitter(i, 6)), mesh);
    }
}

Countryside::Footing Countryside::Outside(std::vector<Rect> clearings) {
    // The clearings are moved into the function, which can therefore outlive the caller's list.
    // Places outside them get height 0, so this suits flat ground; an empty list allows every
    // place.
    return [clearings = std::move(clearings)](Vec2 place) -> std::optional<float> {
        if (std::ranges::any_of(clearings, [&](Rect clearing) { return clearing.Contains(place); })) return {};
        return 0.f;
    };
}
