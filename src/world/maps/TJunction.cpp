/*
 * Builds a small town around a T-junction at the origin. One routine makes an arm of the junction
 * in the driver's own terms, and `BuildTJunctionGround` runs it for headings 0, 90 and -90; the
 * side towards +z has no arm and gets the row of shops. All arms and the car park paint into the
 * same `Markings`, which is built after them. Pavements, town and woods then fit around the road
 * rectangles.
 */
#include "world/maps/MapGrounds.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Markings.h"
#include "world/maps/scenery/Obstacles.h"

using namespace Architecture;

namespace {

// The stem runs along +z and meets the main road at the origin.
constexpr float HalfRoad = 6.f, RoadLength = 220.f, PavementWidth = 4.5f, CrossingDistance = 10.f;
// From the middle of a road to the outer edge of its pavement: 10.5 m.
constexpr float Kerb = HalfRoad + PavementWidth;
const Rect MainRoad = Between(-RoadLength, -HalfRoad, RoadLength, HalfRoad);
const Rect Stem = Between(-HalfRoad, -RoadLength, HalfRoad, -HalfRoad);
const Rect CarPark = Between(Kerb, -75.f, 75.f, -Kerb);
const Rect Lawn = Between(-RoadLength - 30.f, -RoadLength - 30.f, RoadLength + 30.f, 100.f);

constexpr Color Brick = Color::Hex(0xC96F54), Cream = Color::Hex(0xF0DDB4), Mint = Color::Hex(0xA3CDB8),
                Slate = Color::Hex(0x8FA9C9), Ochre = Color::Hex(0xE8B660), Tiles = Color::Hex(0xB2503C);

/// One of the three arms, which a car travels along `heading` to reach the junction.
void BuildArm(SceneObject& root, Markings& markings, float heading) {
    // Turns "metres to the driver's right, metres before the junction" into a place on the map.
    // For heading 0, (3, 60) becomes x = 3, z = -60; for heading 90 it becomes x = -60, z = -3.
    const auto at = [turn = Quat::Euler(0.f, heading, 0.f)](float right, float before) {
        return turn * Vec3{right, 0.f, -before};
    };
    const auto line = [&](Vec3 from, Vec3 to, float width) { markings.Line(from.XZ(), to.XZ(), width); };
    const float stopLine = CrossingDistance + 5.f;

    // Nine stripes, from x = -5 to 5, form a crossing between 10 and 13 m from the origin.
    for (float x = 1.f - HalfRoad; x < HalfRoad; x += 1.25f)
        line(at(x, CrossingDistance), at(x, CrossingDistance + 3.f), 0.65f);
    // Covers the right half alone, as traffic keeps to the right and the other half leads away
    // from the junction.
    line(at(0.f, stopLine), at(HalfRoad - 0.5f, stopLine), 0.5f);
    // Solid for the last stretch, from 40 m down to the stop line at 15 m; the dashes take over
    // from 44 m outwards.
    line(at(0.f, stopLine), at(0.f, 40.f), 0.22f);
    markings.Dashes(at(0.f, 44.f).XZ(), at(0.f, RoadLength).XZ());
    for (float side : {-1.f, 1.f})
        line(at(side * (HalfRoad - 0.5f), stopLine), at(side * (HalfRoad - 0.5f), RoadLength), 0.16f);
    for (float before : {24.f, 52.f}) markings.Arrow(at(HalfRoad * 0.5f, before).XZ(), heading);

    // The two arms of the main road show green and the stem, heading 0, shows red.
    AddTrafficLight(root, {at(HalfRoad + 0.9f, stopLine), heading}, heading != 0.f);
    for (float before = 30.f; before < RoadLength; before += 36.f) {
        AddStreetLamp(root, {at(HalfRoad + 0.9f, before), heading + 90.f});
        // Half a spacing further out than its partner on the right, so that the lamps alternate
        // along the road.
        AddStreetLamp(root, {at(-HalfRoad - 0.9f, before + 18.f), heading - 90.f});
    }
    Obstacles::AddBarrier(root, at(-HalfRoad, RoadLength), at(HalfRoad, RoadLength));
}

// The strips meet without overlapping: those beside the stem run right up to the main road and
// take the corners, and the two south of the main road begin at `Kerb`. The north strip is 3 m
// wider and ends where the shops' fronts stand, at z = 13.5.
void BuildPavements(SceneObject& root) {
    AddPavement(root, Between(-RoadLength, HalfRoad, RoadLength, Kerb + 3.f));
    AddPavement(root, Between(-RoadLength, -Kerb, -Kerb, -HalfRoad));
    AddPavement(root, Between(Kerb, -Kerb, RoadLength, -HalfRoad));
    AddPavement(root, Between(-Kerb, -RoadLength, -HalfRoad, -HalfRoad));
    AddPavement(root, Between(HalfRoad, -RoadLength, Kerb, -HalfRoad));
}

void BuildTown(SceneObject& root) {
    // `X` is the middle of a block, so neighbours have to be spaced by half of both widths. The
    // first ends at -62 + 9 = -53 and the second starts at -41 - 10 = -51, which leaves a 2 m
    // alley.
    struct Block {
        float X, Width;
        int Floors;
        Color Walls, Awning;
    };
    constexpr float Depth = 14.f;
    for (const Block& block :
         {Block{-62.f, 18.f, 2, Mint, Palette::Orange}, Block{-41.f, 20.f, 4, Slate, Palette::Yellow},
          Block{-21.f, 16.f, 3, Cream, Palette::Green}, Block{0.f, 22.f, 5, Brick, Palette::White},
          Block{22.f, 18.f, 3, Ochre, Palette::Blue}, Block{44.f, 22.f, 4, Mint, Palette::Red},
          Block{66.f, 16.f, 2, Cream, Palette::Blue}})
        AddTownBlock(root, {{block.X, 0.f, Kerb + 3.f + Depth * 0.5f}}, {block.Width, Depth}, block.Floors, block.Walls,
                     block.Awning);
    // Turned by -90 degrees, a front that faces -z faces +x instead, towards the stem. The houses
    // on that side use the same turn.
    AddTownBlock(root, {{-26.f, 0.f, -32.f}, -90.f}, {20.f, Depth}, 2, Ochre, Palette::Red);

    const Color walls[] = {Cream, Palette::White, Slate, Mint};
    for (int i = 0; i < 4; ++i) {
        const float along = 26.f * float(i);
        const Color roof = i % 2 ? Palette::DarkSteel : Tiles;
        AddHouse(root, {{-21.f, 0.f, -62.f - along}, -90.f}, walls[i], roof);
        for (float side : {-1.f, 1.f}) AddHouse(root, {{side * (95.f + along), 0.f, 23.f}}, walls[3 - i], roof);
        // The three formulas for the kind leave 2 or 3 when divided by four, which picks trees
        // with a round crown and no firs. Being different numbers, they also vary turn and size.
        Countryside::AddTree(root, {-15.f, 0.f, -49.f - along}, 2 + 4 * i);
        // Starts further out than the row opposite, because the car park reaches to z = -75 on
        // this side.
        Countryside::AddTree(root, {15.f, 0.f, -84.f - along}, 3 + 4 * i);
        Countryside::AddTree(root, {-45.f - along, 0.f, -15.f}, 6 + 4 * i);
    }
}

void MarkCarPark(Markings& markings) {
    constexpr float BayWidth = 3.f, BayLength = 5.5f;
    // Lines from x = 16.5 to 70.5 bound 18 bays in each of two rows, which lie a metre inside the
    // near and far edges.
    for (float x = CarPark.x + 6.f; x < CarPark.Max().x - 4.f; x += BayWidth)
        for (float z : {CarPark.y + 1.f, CarPark.Max().y - 1.f - BayLength})
            markings.Line({x, z}, {x, z + BayLength}, 0.15f);
}

} // namespace

MapLayout BuildTJunctionGround(SceneObject& root) {
    FlatGround ground(Lawn);
    for (Rect paved : {MainRoad, Stem, CarPark}) ground.Pave(paved, Surface::Asphalt);
    ground.Build(root);

    Markings markings;
    for (float heading : {0.f, 90.f, -90.f}) BuildArm(root, markings, heading);
    MarkCarPark(markings);
    markings.Build(root);
    BuildPavements(root);
    BuildTown(root);

    // The margins also cover the buildings: the shops reach z = 27.5, within the 36 cleared beside
    // the main road, and the block by the stem reaches x = -33, within 38.
    Countryside::PlantWoods(root, Lawn, 560,
                            Countryside::Outside({Grown(MainRoad, 30.f), Grown(Stem, 32.f), Grown(CarPark, 30.f)}));
    Countryside::Surround(root, Lawn);
    // In the middle of the right-hand lane of the stem, 60 m before the junction and facing it.
    return {.StartPosition = {HalfRoad * 0.5f, 0.f, -60.f},
            .PreviewEye = {20.f, 13.f, -50.f},
            .PreviewTarget = {-3.f, 7.f, 0.f}};
}
