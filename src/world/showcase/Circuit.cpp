#include "world/showcase/Circuit.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "world/kit/ModelKit.h"
#include "world/vehicles/Grounds.h"

namespace Circuit {

namespace {

// In metres.
constexpr float StraightLength = 120.f, BendRadius = 48.f;
constexpr float BendLength = Math::Pi * BendRadius, LapLength = 2 * (StraightLength + BendLength);
constexpr float BayWidth = 4.5f;
constexpr Vec2 GroundSize{2400.f, 2400.f};
constexpr int Segments = 120;
/// Paint lies in layers, far enough apart not to flicker.
constexpr float TarmacHeight = 0.012f, PaintHeight = 0.024f;

/// -1 is the inner edge of the track and 1 the outer.
Vec3 Across(float lap, float side, float height) {
    return PointAt(lap) + Cross(Vec3::Up, DirectionAt(lap)) * (side * Width / 2) + Vec3::Up * height;
}

void AddBand(MeshBuilder& mesh, int segment, float fromSide, float toSide, float height) {
    const float start = float(segment) / Segments, end = float(segment + 1) / Segments;
    mesh.Quad(Across(start, fromSide, height), Across(end, fromSide, height), Across(end, toSide, height),
              Across(start, toSide, height));
}

void AddTrack(MeshBuilder& mesh) {
    for (int segment = 0; segment < Segments; ++segment) {
        AddBand(mesh.Tint(Palette::Asphalt), segment, -1.f, 1.f, TarmacHeight);
        mesh.Tint(segment % 2 ? Palette::Red : Palette::RoadPaint);
        AddBand(mesh, segment, -1.1f, -1.f, PaintHeight);
        AddBand(mesh, segment, 1.f, 1.1f, PaintHeight);
        if (segment % 2) AddBand(mesh.Tint(Palette::RoadPaint), segment, -0.012f, 0.012f, PaintHeight);
    }
}

void AddGantry(MeshBuilder& mesh) {
    constexpr float Height = 7.f, Lap = 0.06f;
    const Vec3 inner = Across(Lap, -1.3f, 0.f), outer = Across(Lap, 1.3f, 0.f), up = Vec3::Up * Height;
    mesh.Tint(Palette::DarkSteel).Beam(inner, inner + up, 0.5f).Beam(outer, outer + up, 0.5f);
    mesh.Tint(Palette::Red).Beam(inner + up, outer + up, 1.3f);
}

void AddPaddock(SceneObject& ground, int bayCount) {
    const float trackEdge = Middle.z - BendRadius - Width / 2;
    const Vec3 center = (BayCenter(0) + BayCenter(bayCount - 1)) / 2;
    const Vec2 size{float(bayCount) * BayWidth + 30.f, 2 * trackEdge};
    ModelKit::AddPart(ground, "Paddock", MeshBuilder().Patch(center.WithY(TarmacHeight), size).Build(),
                      {Materials::Concrete(Palette::Concrete)});
    MeshBuilder lines;
    for (int bay = 0; bay <= bayCount; ++bay)
        lines.Tint(Palette::HazardYellow).Patch(BayCenter(bay) + Vec3{-BayWidth / 2, PaintHeight, 0.f}, {0.14f, 7.f});
    ModelKit::AddPart(ground, "Bays", lines.Build());
}

void AddSlab(SceneObject& object, Vec3 topCenter, Vec2 size) {
    constexpr float Thickness = 2.f;
    BoxCollider& slab = object.AddComponent<BoxCollider>();
    slab.SetCenter(topCenter + Vec3::Down * (Thickness / 2));
    slab.SetSize({size.x, Thickness, size.y});
}

void AddSandPit(SceneObject& ground) {
    constexpr Vec2 Size{StraightLength, 44.f};
    const Vec3 top = Middle.WithY(PaintHeight);
    SceneObject& pit = ModelKit::AddPart(ground, "Sand", MeshBuilder().Tint(Palette::Sand).Patch(top, Size).Build());
    AddSlab(pit, top, Size);
    MarkGround(pit, Zelvan::GroundType::Sand);
}

void AddTrees(SceneObject& ground) {
    constexpr int Count = 70;
    RandomSource chance(7);
    MeshBuilder mesh;
    for (int i = 0; i < Count; ++i) {
        const Vec3 place = Across(Math::Lerp(0.13f, 0.87f, float(i) / Count), chance.Range(4.f, 9.f), 0.f);
        mesh.Place(place, {}, Vec3::One * chance.Range(2.f, 3.6f));
        mesh.Tint(Palette::Bark).Cylinder({}, Vec3::Up, 0.15f, 5);
        mesh.Tint(Palette::Foliage.Shaded(chance.Range(0.85f, 1.15f)))
            .Cone({0.f, 0.7f, 0.f}, {0.f, 3.6f, 0.f}, 1.1f, 0.f, 6);
    }
    ModelKit::AddPart(ground, "Trees", mesh.Build());
}

} // namespace

Vec3 PointAt(float lap) {
    // The second half of the lap is the first, turned about the middle.
    const float way = Math::Repeat(lap, 0.5f) * LapLength;
    const float bend = Math::Clamp(way - StraightLength / 2, 0.f, BendLength);
    const float x = Math::Min(Math::Min(way, LapLength / 2 - way), StraightLength / 2);
    const Vec3 offset =
        Vec3{x, 0.f, 0.f} + Vec3{std::sin(bend / BendRadius), 0.f, -std::cos(bend / BendRadius)} * BendRadius;
    return Middle + (Math::Repeat(lap, 1.f) < 0.5f ? offset : -offset);
}

Vec3 DirectionAt(float lap) {
    constexpr float Step = 0.001f;
    return (PointAt(lap + Step) - PointAt(lap - Step)).Normalized();
}

Vec3 BayCenter(int bay) { return {BayWidth * float(bay), 0.f, 0.f}; }

void Build(int bayCount) {
    SceneObject& ground = SceneObject::Create("Ground");
    ModelKit::Show(ground, MeshBuilder().Tint(Palette::Grass).Patch(Middle, GroundSize).Build()).CastShadows = false;
    AddSlab(ground, Middle, GroundSize);
    MeshBuilder track;
    AddTrack(track);
    AddGantry(track);
    ModelKit::AddPart(ground, "Track", track.Build());
    AddPaddock(ground, bayCount);
    AddSandPit(ground);
    AddTrees(ground);
}

} // namespace Circuit
