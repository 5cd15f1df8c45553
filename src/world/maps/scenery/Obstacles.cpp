/*
 * Builds things to hit and jump off in the same few steps: open a structure at a spot, add shapes
 * in its own space under one finish after another, give it colliders, and finish it. Walls, ramps,
 * towers and barriers grow from their origin along +z. Colliders are given apart from the drawn
 * shapes and are often simpler, so a trim or a stripe may have none.
 */
#include "world/maps/scenery/Obstacles.h"

#include "world/kit/Palette.h"
#include "world/maps/scenery/FlatGround.h"

namespace {

constexpr float StripeWidth = 0.45f;
constexpr Color SlopeColor = Color::Hex(0xA4A9B1);

/// The quartered disc of crash tests, facing -z.
void PaintTarget(Structure& structure, Vec3 center, float radius) {
    constexpr int StepsPerQuarter = 5, Steps = 4 * StepsPerQuarter;
    const auto rim = [&](int step) {
        // The negative turn runs clockwise for an eye that looks along +z, which makes the
        // triangles face -z.
        return center + Quat::Euler(0.f, 0.f, -360.f * float(step) / Steps) * Vec3::Up * radius;
    };
    // The whole division gives the quarter: steps 0 to 4 are yellow, 5 to 9 black, and then the
    // same again.
    for (int step = 0; step < Steps; ++step)
        structure.Decal(step / StepsPerQuarter % 2 ? Palette::HazardBlack : Palette::HazardYellow)
            .Triangle(center, rim(step), rim(step + 1));
}

/// A wedge from the origin along +z, with coloured edges and white chevrons.
void ModelSlope(Structure& structure, Vec3 size, Color color) {
    constexpr float ChevronSpacing = 3.5f;
    const Vec3 center{0.f, size.y * 0.5f, size.z * 0.5f};
    structure.Concrete(SlopeColor).Wedge(center, size);
    structure.Collide(MeshBuilder().Wedge(center, size));

    const float length = std::hypot(size.y, size.z), arm = size.x * 0.22f;
    // The paint is modelled flat, with z running up the slope, and the rotation tilts it onto the
    // wedge. A wedge 3 high and 4 long has a slope of 5.
    MeshBuilder& paint = structure.Decal(color).Place(Mat4::Rotate(Quat::LookRotation({0.f, size.y, size.z})));
    // The stripes are 0.9 m broad and end flush with the sides: on a slope 6 m wide their middles
    // lie 2.55 m from the centre.
    for (float side : {-0.5f, 0.5f})
        paint.Patch({side * (size.x - 2.f * StripeWidth), 0.f, length * 0.5f}, {2.f * StripeWidth, length});
    paint.Tint(Palette::RoadPaint);
    // A chevron's tip lies at z + arm + 0.9, so the test keeps it short of the top edge. With a
    // width of 5 the arm is 1.1, and a slope of 10 gets chevrons at 1 and 4.5, as the one at 8
    // would reach 10.
    for (float z = 1.f; z + arm + 1.f < length; z += ChevronSpacing)
        paint.Quad({-arm, 0.f, z}, {-arm, 0.f, z + 0.9f}, {0.f, 0.f, z + arm + 0.9f}, {0.f, 0.f, z + arm})
            .Quad({0.f, 0.f, z + arm}, {0.f, 0.f, z + arm + 0.9f}, {arm, 0.f, z + 0.9f}, {arm, 0.f, z});
    // The tower adds its boxes to the same builder next, so the tilt has to end here.
    paint.Place();
}

} // namespace

void Obstacles::AddCrashWall(SceneObject& root, Spot spot, Vec3 size) {
    constexpr float PlateHeight = 1.3f, PlateDepth = 0.12f;
    Structure wall(root, "Crash wall", spot);
    const Vec3 center{0.f, size.y * 0.5f, size.z * 0.5f};
    // The concrete starts behind the plate, at 0.12 m, so that their fronts don't share a plane.
    wall.Concrete(Palette::Concrete)
        .Box(center + Vec3::Forward * (PlateDepth * 0.5f), size - Vec3::Forward * PlateDepth);
    wall.Hazard().Box({0.f, PlateHeight * 0.5f, PlateDepth * 0.5f}, {size.x, PlateHeight, PlateDepth});
    wall.Plain(Palette::Orange).Box(center.WithY(size.y + 0.1f), {size.x + 0.2f, 0.2f, size.z + 0.2f});
    const float room = size.y - PlateHeight;
    // The target lies on the concrete above the plate, so the wall must be higher than 1.3 m. At 4
    // m high and 6 m wide the room is 2.7 and the radius 1.08.
    PaintTarget(wall, {0.f, PlateHeight + room * 0.5f, PlateDepth}, Math::Min(room, size.x) * 0.4f);
    wall.Collide(center, size);
    wall.Finish();
}

void Obstacles::AddPillar(SceneObject& root, Vec3 position, float radius) {
    constexpr float Height = 5.f, SleeveHeight = 1.6f;
    Structure pillar(root, "Pillar", {position});
    pillar.Hazard().Cylinder({}, Vec3::Up * SleeveHeight, radius);
    pillar.Plain(Palette::Concrete).Cylinder(Vec3::Up * SleeveHeight, Vec3::Up * Height, radius * 0.94f);
    // The hull keeps the sleeve's radius all the way up, a little wider than the drawn concrete
    // above it.
    pillar.Collide(MeshBuilder().Cylinder({}, Vec3::Up * Height, radius));
    pillar.Finish();
}

void Obstacles::AddRamp(SceneObject& root, Spot spot, Vec3 size, Color color) {
    Structure ramp(root, "Ramp", spot);
    ModelSlope(ramp, size, color);
    ramp.Finish();
}

void Obstacles::AddDropTower(SceneObject& root, Spot spot, Vec3 rampSize, float platformLength) {
    constexpr float EdgeLength = 1.5f;
    Structure tower(root, "Drop tower", spot);
    ModelSlope(tower, rampSize, Palette::HazardYellow);

    const Vec3 center{0.f, rampSize.y * 0.5f, rampSize.z + platformLength * 0.5f},
        size = rampSize.WithZ(platformLength);
    // The last 1.5 m of the platform are striped instead, so it has to be longer than that. One
    // collider box spans both parts.
    tower.Concrete(SlopeColor).Box(center - Vec3::Forward * (EdgeLength * 0.5f), size - Vec3::Forward * EdgeLength);
    tower.Hazard().Box(center.WithZ(rampSize.z + platformLength - EdgeLength * 0.5f), size.WithZ(EdgeLength));
    for (float side : {-1.f, 1.f}) {
        // The disc faces -z, and a turn of -90 degrees points it to +x for the right side, 90 to
        // -x for the left. The placing stays set, so a shape added after the loop would need its
        // own.
        tower.Decal(Color::White).Place(center.WithX(side * size.x * 0.5f), {0.f, -90.f * side, 0.f});
        PaintTarget(tower, {}, size.y * 0.3f);
    }
    tower.Collide(center, size);
    tower.Finish();
}

void Obstacles::AddSpeedBump(SceneObject& root, Spot spot, float width, float height) {
    // Every length follows the height, so the slopes are equally steep on any bump: at 0.1 m the
    // foot reaches 0.4 m each way and the flat top 0.13 m.
    const float x = -width * 0.5f, foot = height * 4.f, top = height * 1.3f;
    const MeshBuilder::Ring profile{{x, 0.f, -foot}, {x, height, -top}, {x, height, top}, {x, 0.f, foot}};
    Structure bump(root, "Speed bump", spot);
    bump.Hazard().Extrude(profile, Vec3::Right * width);
    bump.Collide(MeshBuilder().Extrude(profile, Vec3::Right * width));
    bump.Finish();
}

void Obstacles::AddPit(SceneObject& root, Rect area, float depth) {
    constexpr float RimWidth = 0.8f, RimHeight = 0.02f, LengthPerDepth = 3.2f;
    Structure pit(root, "Pit", {OnGround(area.Center(), -depth)});
    const float x = area.Width * 0.5f, z = area.Height * 0.5f;
    pit.Concrete(Palette::DarkConcrete).Patch({}, area.Size());
    // The top of this box is the floor. The sides get no collider, as the ground's boxes around
    // the hole reach 10 m down and act as walls, which limits the depth.
    pit.Collide(Vec3::Down, {area.Width, 2.f, area.Height});

    const Vec3 corners[] = {{-x, 0.f, -z}, {-x, 0.f, z}, {x, 0.f, z}, {x, 0.f, -z}}, up = Vec3::Up * depth;
    for (int side = 0; side < 4; ++side) {
        const Vec3 from = corners[side], to = corners[(side + 1) % 4];
        // The sum of two neighbouring corners points straight out through their side, since the
        // origin is the middle. The rim floats 2 cm above the ground, or the two would share a
        // plane.
        const Vec3 outwards = (from + to).Normalized() * RimWidth, rim = up + Vec3::Up * RimHeight;
        pit.Concrete(Palette::Concrete).Quad(from, from + up, to + up, to);
        pit.Hazard().Quad(from + rim, from + rim + outwards, to + rim + outwards, to + rim);
    }
    pit.Finish();

    // This makes a slope of about 17 degrees whose top meets the far edge. A pit 2 m deep needs
    // 6.4 m of length for it.
    const float length = depth * LengthPerDepth;
    AddRamp(root, {{area.Center().x, -depth, area.Max().y - length}}, {area.Width / 3.f, depth, length},
            Palette::Green);
}

void Obstacles::AddBarrier(SceneObject& root, Vec3 from, Vec3 to) {
    constexpr float BlockLength = 4.f, Height = 0.95f, Foot = 0.35f, Top = 0.14f, DrawDistance = 400.f;
    const float length = Distance(from, to);
    // The blocks stretch or shrink to fill the distance: 11 m give three of about 3.67 m. At least
    // one keeps the division below from zero.
    const int blocks = Math::Max(Math::RoundToInt(length / BlockLength), 1);
    const float step = length / float(blocks);

    Structure barrier(root, "Barrier", {from, Quat::LookRotation(to - from).EulerAngles().y});
    for (int block = 0; block < blocks; ++block) {
        const float z = step * float(block);
        barrier.Plain(block % 2 ? Palette::White : Palette::Red)
            .Extrude({{-Foot, 0.f, z}, {-Top, Height, z}, {Top, Height, z}, {Foot, 0.f, z}},
                     Vec3::Forward * (step - 0.08f));
    }
    // One box without the 8 cm gaps between the drawn blocks, so that nothing catches on them. Its
    // width, 0.49, is the mean of the foot's 0.7 and the top's 0.28.
    barrier.Collide({0.f, Height * 0.5f, length * 0.5f}, {Foot + Top, Height, length});
    barrier.Finish(DrawDistance);
}
