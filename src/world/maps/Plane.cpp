/*
 * Lays out a flat, square proving ground centred on the origin, where the car starts. The
 * rectangles at the top drive everything: paving, painted grid, lights and the area kept free of
 * trees are all derived from them. Paint is collected in one `Markings` object and built once,
 * after the last mark has been added.
 */
#include "world/maps/MapGrounds.h"
#include "world/maps/scenery/Architecture.h"
#include "world/maps/scenery/Countryside.h"
#include "world/maps/scenery/FlatGround.h"
#include "world/maps/scenery/Markings.h"

namespace {

constexpr float HalfSide = 200.f, GridSpacing = 50.f, PadHalfSide = 25.f;
// `Lawn` is computed from `Slab` at start-up, so `Slab` has to stay above it.
const Rect Slab = Between(-HalfSide, -HalfSide, HalfSide, HalfSide);
const Rect Lawn = Grown(Slab, 60.f);
const Rect Pad = Between(-PadHalfSide, -PadHalfSide, PadHalfSide, PadHalfSide);

void MarkGrid(Markings& markings) {
    // Lines fall at -175, -125 and so on to 175, eight each way. Those at -25 and 25 run along the
    // edges of the asphalt pad.
    for (float at = -HalfSide + PadHalfSide; at < HalfSide; at += GridSpacing)
        markings.Line({at, -HalfSide}, {at, HalfSide}, 0.4f).Line({-HalfSide, at}, {HalfSide, at}, 0.4f);
    // Numbers stand at 50, 100 and 150 m in four directions, which is the middle of a grid cell,
    // clear of the lines.
    for (float distance = GridSpacing; distance < HalfSide; distance += GridSpacing)
        for (float heading : {0.f, 90.f, 180.f, 270.f}) {
            const Vec3 place = Quat::Euler(0.f, heading, 0.f) * Vec3::Forward * distance;
            markings.Text(std::to_string(int(distance)), place.XZ(), 3.f, heading);
        }
}

void MarkStart(Markings& markings) {
    markings.Frame(Between(-2.f, -3.5f, 2.f, 3.5f)).Arrow({0.f, 8.f});
    markings.Tint(Palette::HazardYellow).Circle({}, 14.f, 0.4f).Circle({}, 22.f, 0.4f);
}

void LightTheRim(SceneObject& root) {
    // Four masts a side, 4 m beyond the slab. A mast shines towards its own -z, so the heading
    // that carries it out to its side also turns its lamps inwards.
    for (float heading : {0.f, 90.f, 180.f, 270.f})
        for (float across : {-150.f, -50.f, 50.f, 150.f})
            Architecture::AddFloodlight(root,
                                        {Quat::Euler(0.f, heading, 0.f) * Vec3{across, 0.f, HalfSide + 4.f}, heading});
}

} // namespace

MapLayout BuildPlaneGround(SceneObject& root) {
    FlatGround ground(Lawn);
    ground.Pave(Slab, Surface::Concrete);
    ground.Pave(Pad, Surface::Asphalt);
    ground.Build(root);

    Markings markings;
    MarkGrid(markings);
    MarkStart(markings);
    markings.Frame(Grown(Slab, 0.4f), 0.8f).Build(root);

    LightTheRim(root);
    Architecture::AddHangar(root, {{-95.f, 0.f, HalfSide + 20.f}}, "DEPOT", Palette::Orange);
    Architecture::AddControlTower(root, {-68.f, 0.f, HalfSide + 14.f});
    // Keeps trees off the hangar, which takes up z = 205 to 235, and off the tower beside it.
    const Rect yard = Between(-120.f, HalfSide, -55.f, HalfSide + 42.f);
    Countryside::PlantWoods(root, Lawn, 1500, Countryside::Outside({Grown(Slab, 10.f), yard}));
    Countryside::Surround(root, Lawn);
    return {.StartPosition = {}, .PreviewEye = {24.f, 13.f, -42.f}, .PreviewTarget = {-6.f, 4.f, 20.f}};
}
