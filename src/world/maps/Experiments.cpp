/*
 * Lays out a flat proving ground: a runway into a crash wall, jumps, a handling course, lanes of
 * loose ground and workshops. `BuildExperimentsGround` passes one `FlatGround` and one `Markings`
 * through the section builders, which pave and paint on them while adding solid props straight to
 * the root. Both are built into the root after the last section, so paving and painting must come
 * before that. In flat coordinates the second number is the world's z.
 */
#include "world/maps/MapGrounds.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Markings.h"
#include "world/maps/scenery/Obstacles.h"

using namespace Architecture;
using namespace Obstacles;

namespace {

const Rect Apron = Between(-100.f, -70.f, 100.f, 190.f);
const Rect Lawn = Grown(Apron, 70.f);
const Rect Runway = Between(-7.f, -60.f, 7.f, 110.f);
// Begins 18 beyond the lips of the ramps and spans the middles of the three higher jumps, at x
// -34, -47 and -60. The lowest one, at -21, lands on level ground.
const Rect Pit = Between(-62.f, 84.f, -32.f, 116.f);

void BuildRunway(SceneObject& root, FlatGround& ground, Markings& markings) {
    const float wallZ = Runway.Max().y;
    ground.Pave(Runway, Surface::Asphalt);
    markings.Frame(Grown(Runway, -0.5f)).Chequers({0.f, 5.f}, 12.f);
    // The gap from z 2 to 9 leaves room for the chequers at 5.
    for (float x : {-2.3f, 2.3f}) markings.Dashes({x, 9.f}, {x, wallZ - 4.f}).Dashes({x, -55.f}, {x, 2.f});
    // Each number stands at its own distance from the wall at z 110, so 75 is painted at z 35.
    for (int metres : {75, 50, 25}) markings.Text(std::to_string(metres), {0.f, wallZ - float(metres)}, 1.5f);
    markings.Arrow({0.f, 15.f});

    AddCrashWall(root, {{0.f, 0.f, wallZ}}, {16.f, 5.5f, 4.f});
    AddGantry(root, {{0.f, 0.f, 62.f}}, 18.f, "CRASH TEST");
    for (float x : {-8.5f, 8.5f}) AddBarrier(root, {x, 0.f, wallZ - 24.f}, {x, 0.f, wallZ});
    for (float side : {-1.f, 1.f}) AddFloodlight(root, {{side * 15.f, 0.f, wallZ + 6.f}, side * 35.f});
}

void BuildJumps(SceneObject& root, FlatGround& ground, Markings& markings) {
    struct Jump {
        float X, Height, Length;
        Color Edges;
    };
    constexpr float LipZ = 66.f, Width = 7.f;
    for (const Jump& jump : {Jump{-21.f, 1.f, 8.f, Palette::Green}, Jump{-34.f, 2.2f, 12.f, Palette::Blue},
                             Jump{-47.f, 3.8f, 17.f, Palette::Orange}, Jump{-60.f, 6.f, 22.f, Palette::Red}}) {
        // Set back by its own length, so that all four lips line up at z 66: the red ramp starts
        // at 44 and the green one at 58. The dashes below end where the ramp starts.
        AddRamp(root, {{jump.X, 0.f, LipZ - jump.Length}}, {Width, jump.Height, jump.Length}, jump.Edges);
        for (float side : {-0.5f, 0.5f})
            markings.Dashes({jump.X + side * Width, -10.f}, {jump.X + side * Width, LipZ - jump.Length}, 2.f, 2.f);
        markings.Arrow({jump.X, 25.f});
    }
    // The hole in the ground and the pit built into it must share one rectangle.
    ground.Dig(Pit);
    AddPit(root, Pit, 4.5f);
    AddDropTower(root, {{-84.f, 0.f, 20.f}}, {12.f, 16.f, 72.f}, 22.f);
}

void BuildHandlingCourse(SceneObject& root, FlatGround& ground, Markings& markings) {
    const Rect bumpLane = Between(17.f, 15.f, 25.f, 66.f);
    ground.Pave(bumpLane, Surface::Asphalt);
    markings.Frame(Grown(bumpLane, -0.4f));
    // Six bumps from z 24 to 59, the last measure growing from 0.08 to 0.205.
    for (int i = 0; i < 6; ++i)
        AddSpeedBump(root, {{bumpLane.Center().x, 0.f, 24.f + 7.f * float(i)}}, 6.6f, 0.08f + 0.025f * float(i));

    // A slalom: the pillars alternate between x 21 and 28, stand 8 apart and grow thicker from
    // 0.35 to 0.95.
    for (int i = 0; i < 6; ++i)
        AddPillar(root, {21.f + 7.f * float(i % 2), 0.f, 80.f + 8.f * float(i)}, 0.35f + 0.12f * float(i));
    AddCrashWall(root, {{34.f, 0.f, 58.f}}, {4.f, 3.f, 3.f});
    AddCrashWall(root, {{24.f, 0.f, 145.f}, 30.f}, {16.f, 3.5f, 2.f});
    AddCrashWall(root, {{-22.f, 0.f, 145.f}, -30.f}, {16.f, 3.5f, 2.f});
    markings.Circle({55.f, -35.f}, 12.f).Circle({55.f, -35.f}, 24.f).Cross({55.f, -35.f}, 4.f);
}

void BuildLooseLanes(SceneObject& root, FlatGround& ground, Markings& markings) {
    constexpr float Width = 12.f, Spacing = 16.f, StartZ = 20.f, EndZ = 150.f;
    // The middle of the current lane: 50, 66, then 82, with 4 between neighbours. A fourth lane
    // would reach x 104, past the apron's edge at 100.
    float x = 50.f;
    for (const auto& [surface, name] :
         {std::pair{Surface::Sand, "SAND"}, {Surface::Gravel, "GRAVEL"}, {Surface::Dirt, "DIRT"}}) {
        const Rect lane = Between(x - Width * 0.5f, StartZ, x + Width * 0.5f, EndZ);
        ground.Pave(lane, surface);
        markings.Frame(lane, 0.35f).Text(name, {x, StartZ - 5.f}, 1.7f);
        AddBoard(root, {{x, 0.f, EndZ + 12.f}}, name, Palette::Blue);
        x += Spacing;
    }
}

void BuildWorkshops(SceneObject& root) {
    AddHangar(root, {{-52.f, 0.f, 174.f}}, "LAB 1", Palette::Blue);
    AddHangar(root, {{-84.f, 0.f, 174.f}}, "LAB 2", Palette::Blue);
    AddHangar(root, {{-60.f, 0.f, -54.f}, 180.f}, "GARAGE", Palette::Orange);
    AddControlTower(root, {38.f, 0.f, 176.f});
    AddContainer(root, {{8.f, 0.f, 180.f}}, Palette::Red);
    AddContainer(root, {{14.5f, 0.f, 180.f}, 6.f}, Palette::Green);
    // Rests across the two before it, so its height of 2.6 goes with theirs.
    AddContainer(root, {{11.f, 2.6f, 180.f}}, Palette::Yellow);
    AddContainer(root, {{-36.f, 0.f, -50.f}, 80.f}, Palette::Blue);
    AddContainer(root, {{-32.f, 0.f, -51.f}, 92.f}, Palette::Red);
}

} // namespace

MapLayout BuildExperimentsGround(SceneObject& root) {
    FlatGround ground(Lawn);
    Markings markings;
    // Laid first, since the runway and the lanes are paved within it.
    ground.Pave(Apron, Surface::Concrete);
    BuildRunway(root, ground, markings);
    BuildJumps(root, ground, markings);
    BuildHandlingCourse(root, ground, markings);
    BuildLooseLanes(root, ground, markings);
    BuildWorkshops(root);
    markings.Tint(Palette::HazardYellow).Frame(Grown(Apron, -0.6f), 0.4f).Build(root);
    ground.Build(root);

    // The woods keep 10 clear of the apron.
    Countryside::PlantWoods(root, Lawn, 850, Countryside::Outside({Grown(Apron, 10.f)}));
    Countryside::Surround(root, Lawn);
    // The start is the origin, on the runway 5 short of the chequers and 110 from the wall.
    return {.StartPosition = {}, .PreviewEye = {14.f, 13.f, 18.f}, .PreviewTarget = {-20.f, 4.f, 84.f}};
}
