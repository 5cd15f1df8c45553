/*
 * Makes buildings and street furniture from boxes, panels and turned profiles. Each function opens
 * a `Structure` at its spot, adds coloured shapes in local coordinates with the ground at y = 0
 * and the front towards -z, and ends with `Finish`. What is drawn and what can be hit are added
 * separately: `SolidBox` does both, whereas trim, signs and lamps are drawn without a collider.
 * Small pieces pass a draw distance to `Finish`, and large ones do not.
 */
#include "world/maps/scenery/Architecture.h"

#include "world/kit/Palette.h"
#include "world/maps/scenery/FlatGround.h"

namespace {

constexpr float FloorHeight = 3.3f;
constexpr float FurnitureDrawDistance = 320.f;
constexpr Color WindowGlass = Color::Hex(0x4E7391);

/// An upright rectangle that faces -z.
void Panel(MeshBuilder& mesh, Vec3 center, Vec2 size) {
    // The corners go lower left, upper left, upper right, lower right for a viewer in front:
    // clockwise. Reversing them would turn the panel's face to the wall.
    const Vec3 x = Vec3::Right * (size.x * 0.5f), y = Vec3::Up * (size.y * 0.5f);
    mesh.Quad(center - x - y, center - x + y, center + x + y, center + x - y);
}

// Use this for whatever a car should hit. A box drawn through `Plain` alone gets no collider.
void SolidBox(Structure& structure, Color color, Vec3 center, Vec3 size) {
    structure.Plain(color).Box(center, size);
    structure.Collide(center, size);
}

void AddPole(Structure& structure, float x, float height, float thickness) {
    SolidBox(structure, Palette::DarkSteel, {x, height * 0.5f, 0.f}, {thickness, height, thickness});
}

/// A row of windows on each of the four walls.
void AddWindows(Structure& structure, Vec2 footprint, float height, Vec2 window) {
    const float spacing = window.x + 1.4f;
    MeshBuilder& mesh = structure.Decal(WindowGlass);
    for (int wall = 0; wall < 4; ++wall) {
        // Walls 0 and 2 run along the footprint's x and lie half its y from the middle; for walls
        // 1 and 3 the two swap.
        const float width = footprint[wall % 2], distance = footprint[1 - wall % 2] * 0.5f;
        // Rounds down and keeps a metre of the wall free. A 22 m wall with 3 m windows has a
        // spacing of 4.4 and gets int(21 / 4.4) = 4, centred at ±2.2 and ±6.6. A wall that is too
        // short gets none.
        const int count = int((width - 1.f) / spacing);
        mesh.Place({}, {0.f, 90.f * float(wall), 0.f});
        for (int i = 0; i < count; ++i)
            Panel(mesh, {(float(i) - float(count - 1) * 0.5f) * spacing, height, -distance}, window);
    }
    // Clears the turn of the last wall; otherwise it would also apply to shapes added to the
    // structure afterwards.
    mesh.Place();
}

/// Readable from both sides.
void AddSign(Structure& structure, Vec3 center, Vec3 size, std::string_view text, Color color) {
    structure.Plain(color).Box(center, size);
    // The lettering sits half the sign's depth in front of the centre, and the half turn puts the
    // second copy on the back, reading the right way round.
    for (float heading : {0.f, 180.f})
        structure.Decal(Palette::White)
            .Place(center, {0.f, heading, 0.f})
            .Lettering(text, Vec3::Back * (size.z * 0.5f), size.y * 0.62f)
            .Place();
}

} // namespace

void Architecture::AddTownBlock(SceneObject& root, Spot spot, Vec2 footprint, int floors, Color walls, Color awning) {
    Structure block(root, "Building", spot);
    // Five floors give 3.3 * 5 + 0.6 = 17.1 m. `front` is the z of the front wall.
    const float height = FloorHeight * float(floors) + 0.6f, front = -footprint.y * 0.5f;
    SolidBox(block, walls, Vec3::Up * (height * 0.5f), OnGround(footprint, height));
    // The roof slab overhangs the walls by 0.35 m and its top is at height + 0.4. The dark patch
    // below lies at that level and is smaller, which leaves a white rim 0.6 m wide.
    block.Plain(Palette::White).Box(Vec3::Up * (height + 0.2f), OnGround(footprint + Vec2::One * 0.7f, 0.4f));
    block.Plain(Palette::White).Box(Vec3::Up * (FloorHeight + 0.2f), OnGround(footprint + Vec2::One * 0.25f, 0.25f));
    block.Decal(Palette::DarkConcrete).Patch(Vec3::Up * (height + 0.4f), footprint - Vec2::One * 0.5f);
    block.Plain(Palette::Steel).Box({footprint.x * 0.2f, height + 1.f, 1.f}, {3.f, 1.3f, 2.2f});

    AddWindows(block, footprint, 1.55f, {3.f, 2.1f});
    // The ground floor has its large panes already, so this starts at 1. Window centres lie 0.6 of
    // a storey above each floor: 5.28 m for the first.
    for (int floor = 1; floor < floors; ++floor)
        AddWindows(block, footprint, FloorHeight * (float(floor) + 0.6f), {1.4f, 1.7f});
    // 1.6 m deep and centred 0.8 m before the front, so its back edge meets the wall.
    block.Plain(awning).Wedge({0.f, 2.95f, front - 0.8f}, {footprint.x - 2.f, 0.65f, 1.6f});
    block.Finish();
}

void Architecture::AddHouse(SceneObject& root, Spot spot, Color walls, Color roof) {
    constexpr Vec2 Footprint{10.f, 8.f};
    // `X` and `Z` are where the roof's outline starts. It is 11 m long on 10 m walls and overhangs
    // the front and back by 0.6 m.
    constexpr float Eaves = 5.8f, Ridge = 8.6f, X = -5.5f, Z = 4.6f;
    Structure house(root, "House", spot);
    SolidBox(house, walls, Vec3::Up * (Eaves * 0.5f), OnGround(Footprint, Eaves));
    house.Plain(roof).Extrude({{X, Eaves, -Z}, {X, Ridge, 0.f}, {X, Eaves, Z}}, Vec3::Right * (-2.f * X));
    house.Plain(Palette::DarkConcrete).Box({2.5f, Ridge - 0.3f, 1.f}, {0.9f, 2.f, 0.9f});
    for (float height : {1.6f, 4.3f}) AddWindows(house, Footprint, height, {1.3f, 1.4f});
    // Covers the middle window: a 10 m wall gets three, one of them at x = 0 and 1.3 m wide,
    // behind this 1.5 m door that stands 0.1 m proud of the wall.
    house.Plain(Palette::Bark).Box({0.f, 1.2f, -Footprint.y * 0.5f}, {1.5f, 2.4f, 0.2f});
    house.Finish();
}

void Architecture::AddHangar(SceneObject& root, Spot spot, std::string_view label, Color roof) {
    constexpr Vec3 Size{28.f, 8.f, 30.f};
    constexpr float Rise = 4.5f, Front = -Size.z * 0.5f;
    constexpr int RoofSteps = 6;
    Structure hangar(root, "Hangar", spot);
    SolidBox(hangar, Palette::White, Vec3::Up * (Size.y * 0.5f), Size);

    MeshBuilder::Ring arch;
    // Seven points, 30 degrees apart, go from (14.6, 8) over the top at (0, 12.5) to (-14.6, 8).
    // The extrusion closes the flat underside.
    for (int step = 0; step <= RoofSteps; ++step) {
        const float angle = Math::Pi * float(step) / RoofSteps;
        arch.push_back({std::cos(angle) * (Size.x * 0.5f + 0.6f), Size.y + std::sin(angle) * Rise, Front - 0.6f});
    }
    hangar.Plain(roof).Extrude(arch, Vec3::Forward * (Size.z + 1.2f));
    // The same arch again as a collider, so that the roof is as solid as the walls. Change both
    // extrusions together.
    hangar.Collide(MeshBuilder().Extrude(arch, Vec3::Forward * (Size.z + 1.2f)));
    hangar.Decal(Palette::White).Lettering(label, {0.f, Size.y + Rise * 0.42f, Front - 0.6f}, Rise * 0.5f);
    for (float x : {-8.4f, 0.f, 8.4f}) {
        // The doors are decoration on a solid box, and nothing can drive in.
        hangar.Plain(Palette::DarkSteel).Box({x, 3.f, Front}, {7.f, 6.f, 0.3f});
        hangar.Hazard().Box({x, 6.25f, Front}, {7.f, 0.5f, 0.4f});
    }
    hangar.Finish();
}

void Architecture::AddControlTower(SceneObject& root, Vec3 position) {
    constexpr float Shaft = 15.f;
    constexpr int Sides = 8;
    Structure tower(root, "Control tower", {position});
    SolidBox(tower, Palette::White, Vec3::Up * (Shaft * 0.5f), {4.5f, Shaft, 4.5f});
    // The profiles pair a radius with a height above the shaft's top. The three share their edges:
    // the deck ends at 1 where the glass begins, and the glass ends at 3.6 where the roof begins.
    // Keep those values equal or a gap opens.
    tower.Plain(Palette::Orange).Lathe(Vec3::Up * Shaft, Vec3::Up, {{2.5f, -1.5f}, {5.f, 0.f}, {5.f, 1.f}}, Sides);
    tower.Glossy(WindowGlass).Lathe(Vec3::Up * Shaft, Vec3::Up, {{4.6f, 1.f}, {5.2f, 3.6f}}, Sides);
    tower.Plain(Palette::White).Lathe(Vec3::Up * Shaft, Vec3::Up, {{5.8f, 3.6f}, {5.8f, 4.f}, {1.f, 4.8f}}, Sides);
    tower.Plain(Palette::Red).Beam(Vec3::Up * (Shaft + 4.f), Vec3::Up * (Shaft + 9.f), 0.25f);
    tower.Finish();
}

void Architecture::AddContainer(SceneObject& root, Spot spot, Color color) {
    constexpr Vec3 Size{6.f, 2.6f, 2.4f};
    Structure container(root, "Container", spot);
    SolidBox(container, color, Vec3::Up * (Size.y * 0.5f), Size);
    MeshBuilder& ribs = container.Decal(color.Shaded(0.8f));
    for (float heading : {0.f, 180.f}) {
        ribs.Place({}, {0.f, heading, 0.f});
        // Seven ribs, from -2.4 to 2.4. The limit is a little higher than the last one, so that
        // rounding in the repeated sum cannot drop it.
        for (float x = -2.4f; x < 2.5f; x += 0.8f)
            Panel(ribs, {x, Size.y * 0.5f, -Size.z * 0.5f}, {0.35f, Size.y - 0.4f});
    }
    container.Finish(FurnitureDrawDistance);
}

void Architecture::AddGantry(SceneObject& root, Spot spot, float span, std::string_view text) {
    constexpr float Height = 8.6f;
    Structure gantry(root, "Gantry", spot);
    for (float x : {-span * 0.5f, span * 0.5f}) {
        AddPole(gantry, x, Height, 0.55f);
        gantry.Hazard().Box({x, 0.9f, 0.f}, {0.8f, 1.8f, 0.8f});
    }
    // The rails, at 8.3 and 7.1 m, run through the sign, which is deeper and spans 6.7 to 8.7 m.
    // That leaves 6.7 m of headroom.
    for (float y : {Height - 0.3f, Height - 1.5f}) gantry.Plain(Palette::Steel).Box(Vec3::Up * y, {span, 0.25f, 0.25f});
    // The width follows the number of characters, not the span: "START" gives 5 * 1.1 + 1.5 = 7 m.
    AddSign(gantry, Vec3::Up * (Height - 0.9f), {float(text.size()) * 1.1f + 1.5f, 2.f, 0.4f}, text, Palette::Orange);
    gantry.Finish();
}

void Architecture::AddBoard(SceneObject& root, Spot spot, std::string_view text, Color color) {
    constexpr float PostHeight = 2.f;
    const Vec3 size{float(text.size()) * 0.9f + 0.9f, 1.7f, 0.16f};
    Structure board(root, "Board", spot);
    // The posts scale with the sign. For "100" it is 3.6 m wide, which puts them 1.26 m either
    // side of the middle.
    for (float side : {-0.35f, 0.35f}) AddPole(board, side * size.x, PostHeight, 0.15f);
    AddSign(board, Vec3::Up * (PostHeight + size.y * 0.5f), size, text, color);
    board.Finish(FurnitureDrawDistance);
}

void Architecture::AddStreetLamp(SceneObject& root, Spot spot) {
    constexpr float Height = 7.f;
    Structure lamp(root, "Street lamp", spot);
    AddPole(lamp, 0.f, Height, 0.2f);
    // The arm leans towards -z, so a caller chooses the heading that brings this side over the
    // road.
    lamp.Plain(Palette::DarkSteel).Beam(Vec3::Up * (Height - 0.1f), {0.f, Height + 0.4f, -1.6f}, 0.14f);
    lamp.Plain(Palette::White).Box({0.f, Height + 0.4f, -1.9f}, {0.4f, 0.18f, 0.9f});
    lamp.Finish(FurnitureDrawDistance);
}

void Architecture::AddTrafficLight(SceneObject& root, Spot spot, bool green) {
    constexpr float Middle = 3.6f, Step = 0.42f, Unlit = 0.3f;
    Structure light(root, "Traffic light", spot);
    AddPole(light, 0.f, Middle, 0.16f);
    light.Plain(Palette::HazardBlack).Box(Vec3::Up * Middle, {0.55f, 1.45f, 0.36f});
    // Listed from the bottom up, since the loop below raises each lens by `Step`: green at 3.18 m,
    // yellow at 3.6, red at 4.02. Either green or red is at full brightness, and yellow stays dim.
    const Color lenses[] = {Color::Green.Shaded(green ? 1.f : Unlit), Palette::Yellow.Shaded(Unlit),
                            Color::Red.Shaded(green ? Unlit : 1.f)};
    for (int i = 0; i < 3; ++i) {
        const Vec3 center{0.f, Middle + Step * float(i - 1), -0.18f};
        light.Plain(lenses[i]).Cylinder(center, center + Vec3::Back * 0.05f, 0.17f, 8);
    }
    light.Finish(FurnitureDrawDistance);
}

void Architecture::AddFloodlight(SceneObject& root, Spot spot) {
    constexpr float Height = 17.f;
    Structure mast(root, "Floodlight", spot);
    AddPole(mast, 0.f, Height, 0.5f);
    // The negative pitch tips the lamp side, -z, towards the ground. The panels below are given
    // relative to this head and rely on its placement still being in force.
    mast.Plain(Palette::DarkSteel).Place(Vec3::Up * Height, {-20.f, 0.f, 0.f}).Box({}, {4.2f, 2.2f, 0.7f});
    for (float x : {-1.35f, 0.f, 1.35f})
        for (float y : {-0.5f, 0.5f}) Panel(mast.Decal(Color::White), {x, y, -0.35f}, {1.1f, 0.8f});
    mast.Finish();
}

void Architecture::AddFlag(SceneObject& root, Vec3 position, Color color) {
    constexpr Vec3 Top{0.f, 4.2f, 0.f}, Tip{1.7f, 3.6f, 0.f}, Bottom{0.f, 3.f, 0.f};
    Structure flag(root, "Flag", {position});
    // The pole starts a metre under the ground, so that no gap shows on a slope. There is no
    // collider.
    flag.Plain(Palette::White).Beam(Vec3::Down, Top, 0.12f);
    // The same triangle twice with opposite winding, so that the cloth shows from both sides.
    flag.Plain(color).Triangle(Top, Tip, Bottom).Triangle(Bottom, Tip, Top);
    flag.Finish(FurnitureDrawDistance);
}

void Architecture::AddPavement(SceneObject& root, Rect area) {
    constexpr float Height = 0.14f, KerbWidth = 0.3f;
    Structure pavement(root, "Pavement", {});
    const Vec3 center = OnGround(area.Center(), Height * 0.5f), size = OnGround(area.Size(), Height);
    const auto outline = [](Rect rect, float y) {
        const Vec2 min = rect.Min(), max = rect.Max();
        return MeshBuilder::Ring{{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}};
    };
    // The kerb's width comes off every side, so an area has to be more than 0.6 m wide and deep to
    // leave any paving.
    const Rect paving = Grown(area, -KerbWidth);
    // Rises from the ground to the edge and then goes inwards, which forms the kerb's side and
    // top. The ends stay open because the concrete patch closes the top.
    pavement.Plain(Palette::RoadPaint.Shaded(0.88f))
        .Loft({outline(area, 0.f), outline(area, Height), outline(paving, Height)}, MeshBuilder::Ends::Open);
    pavement.Concrete(Palette::Concrete).Patch(center.WithY(Height), paving.Size());
    pavement.Collide(center, size);
    pavement.Finish();
}
