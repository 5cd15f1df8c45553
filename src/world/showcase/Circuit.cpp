/*
 * Lays out an oval track of two straights and two half circles, with a paddock of parking bays,
 * buildings and woods around it. PointAt maps a fraction of a lap to a place, and DirectionAt is
 * derived from it; the markings and the gantry use these, so they follow any change of shape. The
 * ground's rectangles are set separately and have to be kept in step by hand.
 */
#include "world/showcase/Circuit.h"

#include "engine/scene/Component.h"
#include "world/kit/Palette.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Markings.h"

namespace Circuit {

namespace {

// In metres.
constexpr float StraightLength = 120.f, BendRadius = 48.f;
// A bend is a half circle of about 150.8 metres, which makes a lap about 541.6.
constexpr float BendLength = Math::Pi * BendRadius, LapLength = 2 * (StraightLength + BendLength);
constexpr float BayWidth = 4.5f;
constexpr int Segments = 120;

const Rect Apron = Between(-130.f, -30.f, 130.f, 150.f);
const Rect Paddock = Between(-25.f, -30.f, 50.f, 16.f);
const Rect Infield = Between(-60.f, Middle.z - 22.f, 60.f, Middle.z + 22.f);
// Has to stay below Apron, since constants in one file are initialised in the order of their
// definition.
const Rect Meadow = Grown(Apron, 70.f);

/// -1 is the inner edge of the track and 1 the outer.
Vec2 Across(float lap, float side) {
    return (PointAt(lap) + Cross(Vec3::Up, DirectionAt(lap)) * (side * Width / 2)).XZ();
}

void MarkTrack(Markings& markings) {
    constexpr float KerbWidth = 0.9f;
    for (int segment = 0; segment < Segments; ++segment) {
        // The last segment ends at lap 1, which PointAt wraps to 0, so the kerbs close.
        const float start = float(segment) / Segments, end = float(segment + 1) / Segments;
        markings.Tint(segment % 2 ? Palette::Red : Palette::RoadPaint);
        for (float side : {-1.f, 1.f}) markings.Line(Across(start, side), Across(end, side), KerbWidth);
        // Even segments have the road paint set at this point, so the centre dashes are never red.
        if (segment % 2 == 0) markings.Line(Across(start, 0.f), Across(end, 0.f));
    }
}

void MarkBays(Markings& markings, int bayCount) {
    constexpr float HalfLength = 3.5f;
    // One line more than there are bays: three bays get lines at -2.25, 2.25, 6.75 and 11.25.
    for (int bay = 0; bay <= bayCount; ++bay) {
        const float x = BayCenter(bay).x - BayWidth / 2;
        markings.Tint(Palette::HazardYellow).Line({x, -HalfLength}, {x, HalfLength}, 0.15f);
    }
}

void AddBuildings(SceneObject& root) {
    constexpr float FinishLap = 0.06f;
    Architecture::AddGantry(root, {PointAt(FinishLap), 90.f}, Width + 6.f, "FINISH");
    Architecture::AddControlTower(root, {-32.f, 0.f, 12.f});
    Architecture::AddHangar(root, {{68.f, 0.f, -8.f}, 90.f}, "PITS", Palette::Blue);
    for (float x : {-90.f, -30.f, 30.f, 90.f}) Architecture::AddFloodlight(root, {{x, 0.f, Apron.Max().y + 2.f}});
}

} // namespace

Vec3 PointAt(float lap) {
    // The second half of the lap is the first, turned about the middle.
    const float way = Math::Repeat(lap, 0.5f) * LapLength;
    // The distance covered along the bend: 0 on the first straight, and the full BendLength once
    // past it.
    const float bend = Math::Clamp(way - StraightLength / 2, 0.f, BendLength);
    // Rises to 60 on the first straight, stays there through the bend and falls back to 0 on the
    // far side, where the turned half takes over.
    const float x = Math::Min(Math::Min(way, LapLength / 2 - way), StraightLength / 2);
    const Vec3 offset =
        Vec3{x, 0.f, 0.f} + Vec3{std::sin(bend / BendRadius), 0.f, -std::cos(bend / BendRadius)} * BendRadius;
    return Middle + (Math::Repeat(lap, 1.f) < 0.5f ? offset : -offset);
}

Vec3 DirectionAt(float lap) {
    constexpr float Step = 0.001f;
    // Takes the chord between points about half a metre before and after, so the heading changes
    // smoothly where straight and bend meet. At lap 0 it asks for a negative lap, which relies on
    // the wrapping in PointAt.
    return (PointAt(lap + Step) - PointAt(lap - Step)).Normalized();
}

Vec3 BayCenter(int bay) { return {BayWidth * float(bay), 0.f, 0.f}; }

void Build(int bayCount) {
    SceneObject& root = SceneObject::Create("Circuit");
    FlatGround ground(Meadow);
    ground.Pave(Between(Apron.Min().x, Paddock.Max().y, Apron.Max().x, Apron.Max().y), Surface::Asphalt);
    ground.Pave(Paddock, Surface::Concrete);
    // The grass reaches 8 metres beyond the sand and contains it, so it must be paved first.
    ground.Pave(Grown(Infield, 8.f), Surface::Grass);
    ground.Pave(Infield, Surface::Sand);
    ground.Build(root);

    Markings markings;
    MarkTrack(markings);
    MarkBays(markings, bayCount);
    markings.Build(root);

    AddBuildings(root);
    // The trees keep 6 metres clear of the apron.
    Countryside::PlantWoods(root, Meadow, 900, Countryside::Outside({Grown(Apron, 6.f)}));
    Countryside::Surround(root, Meadow);
}

} // namespace Circuit
