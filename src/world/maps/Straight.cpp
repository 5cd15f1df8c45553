/*
 * Builds a straight kilometre of road along +z that ends at a crash wall, with a paddock around
 * the start. In `Rect`, y and height stand for the world's z. The driver starts at the origin, so
 * a z coordinate is also the distance driven, which the boards and painted numbers rely on.
 */
#include "world/maps/MapGrounds.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Markings.h"
#include "world/maps/scenery/Obstacles.h"

using namespace Architecture;

namespace {

// `Length` is a constant, so braces accept it as a float without a cast; a running integer such as
// `metres` needs one.
constexpr int Length = 1000, BoardSpacing = 100;
constexpr float HalfRoad = 7.5f, Shoulder = 3.f;
const Rect Road = Between(-HalfRoad, -40.f, HalfRoad, Length);
const Rect Paddock = Between(-60.f, -70.f, 60.f, 10.f);
const Rect CrashZone = Between(-35.f, Length - 60.f, 35.f, Length + 20.f);
const Rect Lawn = Between(-110.f, -120.f, 110.f, Length + 70.f);

void MarkRoad(Markings& markings) {
    for (float side : {-1.f, 1.f}) {
        markings.Line({side * (HalfRoad - 0.5f), Road.y}, {side * (HalfRoad - 0.5f), Length}, 0.25f);
        // The dashes lie at x = -2.5 and 2.5 and split the 15 m of asphalt into three lanes of 5
        // m.
        markings.Dashes({side * HalfRoad / 3.f, 10.f}, {side * HalfRoad / 3.f, Length}, 4.f, 8.f);
    }
    markings.Chequers({0.f, 5.f}, 2.f * HalfRoad - 1.5f).Arrow({0.f, 14.f});
}

void AddDistanceBoards(SceneObject& root, Markings& markings) {
    for (int metres = BoardSpacing; metres < Length; metres += BoardSpacing) {
        const std::string text = std::to_string(metres);
        // Boards run from 100 to 900. The last two turn red: 800 + 200 reaches 1000, while 700 +
        // 200 does not.
        const Color color = metres + 2 * BoardSpacing >= Length ? Palette::Red : Palette::Blue;
        for (float side : {-1.f, 1.f})
            AddBoard(root, {{side * (HalfRoad + Shoulder + 2.5f), 0.f, float(metres)}}, text, color);
        markings.Text(text, {0.f, float(metres)}, 1.3f);
    }
}

void BuildPaddock(SceneObject& root) {
    AddGantry(root, {{0.f, 0.f, 28.f}}, 2.f * (HalfRoad + Shoulder), "START");
    for (float side : {-1.f, 1.f}) {
        // 11.5 m from the middle, one metre outside the gantry's poles at 10.5. The lamps stand a
        // metre further out, and their heading swings the arm back over the road.
        const float x = side * (HalfRoad + Shoulder + 1.f);
        Obstacles::AddBarrier(root, {x, 0.f, 12.f}, {x, 0.f, 84.f});
        for (float z = 50.f; z < Length - 80.f; z += BoardSpacing)
            AddStreetLamp(root, {{x + side, 0.f, z}, side * 90.f});
    }
    AddControlTower(root, {-24.f, 0.f, 46.f});
    AddHangar(root, {{-44.f, 0.f, -45.f}, -90.f}, "PITS", Palette::Red);
    AddContainer(root, {{22.f, 0.f, 40.f}, 90.f}, Palette::Blue);
    AddContainer(root, {{25.f, 0.f, 43.f}, 84.f}, Palette::Yellow);
}

void BuildFinish(SceneObject& root) {
    AddGantry(root, {{0.f, 0.f, CrashZone.y}}, 2.f * (HalfRoad + Shoulder), "WALL AHEAD");
    Obstacles::AddCrashWall(root, {{0.f, 0.f, Length}}, {36.f, 9.f, 6.f});
    // At 50 degrees either way the lamps point inwards and back along the road, at the approach to
    // the wall.
    for (float side : {-1.f, 1.f}) AddFloodlight(root, {{side * 26.f, 0.f, Length - 4.f}, side * 50.f});
}

} // namespace

MapLayout BuildStraightGround(SceneObject& root) {
    FlatGround ground(Lawn);
    ground.Pave(Grown(Road, Shoulder), Surface::Gravel);
    ground.Pave(Paddock, Surface::Concrete);
    ground.Pave(CrashZone, Surface::Concrete);
    // Paved last, since the road crosses the gravel and both concrete areas.
    ground.Pave(Road, Surface::Asphalt);
    ground.Build(root);

    Markings markings;
    MarkRoad(markings);
    // Adds painted numbers as well as boards, so it has to run before the markings are built.
    AddDistanceBoards(root, markings);
    markings.Build(root);
    BuildPaddock(root);
    BuildFinish(root);

    Countryside::PlantWoods(root, Lawn, 900,
                            Countryside::Outside({Grown(Road, 24.f), Grown(Paddock, 10.f), Grown(CrashZone, 10.f)}));
    Countryside::Surround(root, Lawn);
    return {.StartPosition = {}, .PreviewEye = {9.f, 10.f, -16.f}, .PreviewTarget = {-4.f, 4.f, 50.f}};
}
