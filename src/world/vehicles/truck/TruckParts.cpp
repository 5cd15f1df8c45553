/*
 * Shapes, lamps, hulls and couplings that the truck and the trailer have in common. Walls are made
 * in two steps: Outline gives a ring of points at one height, and AddWalls fills the space between
 * two such rings with rows of panels. This works as long as both rings have the same number of
 * points in the same order. The lamp functions also enter what they build in the caller's rig.
 */
#include "world/vehicles/truck/TruckParts.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "world/kit/Materials.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"

namespace TruckParts {

namespace {

constexpr float PanelSize = 0.5f; ///< Metres.

Color LensColor(LampRole role) {
    switch (role) {
    case LampRole::Head: return Color::Hex(0xE4EEF5);
    case LampRole::Brake: return Color::Hex(0x7A0C10);
    case LampRole::Reverse: return Color::Hex(0xB4B9BE);
    // Both indicators share this colour.
    default: return Color::Hex(0xC9761A);
    }
}

} // namespace

// Starting values for an axle of either vehicle. The caller may still change the result, as the
// truck does with the grip.
AxleSetup Axle(float z, float load) {
    return {.Z = z, .Track = Track, .Load = load, .Travel = 0.2f, .Grip = 0.85f, .AntiRoll = 1.2f, .RollCenter = 0.55f};
}

// The points run clockwise as seen from above, beginning at the front left. The count across comes
// from the full width, so a narrower ring keeps the same number. A length of 2.25 rounds to 2 and
// gives 4 panels along each side.
MeshBuilder::Ring Outline(float y, float halfWidth, float rear, float front, float corner) {
    // Counted in whole metres, so that sections which differ a little still have the same points.
    const int along = Math::RoundToInt(Math::Round(front - rear) / PanelSize), across = int(Width / PanelSize);
    MeshBuilder::Ring ring;
    const auto side = [&](Vec3 from, Vec3 to, int panels) {
        // Both ends are included. The cut corner is the stretch from the last point of one side to
        // the first of the next.
        for (int i = 0; i <= panels; ++i) ring.push_back(Lerp(from, to, float(i) / float(panels)));
    };
    const float inner = halfWidth - corner;
    side({-inner, y, front}, {inner, y, front}, across);
    side({halfWidth, y, front - corner}, {halfWidth, y, rear + corner}, along);
    side({inner, y, rear}, {-inner, y, rear}, across);
    side({-halfWidth, y, rear + corner}, {-halfWidth, y, front - corner}, along);
    return ring;
}

// The head must lie above the foot, since equal heights would give no rows to divide by. A wall
// 0.58 m high gets 2 rows of 0.29 m.
void AddWalls(MeshBuilder& mesh, const MeshBuilder::Ring& foot, const MeshBuilder::Ring& head) {
    const int rows = Math::CeilToInt((head.front().y - foot.front().y) / PanelSize);
    std::vector<MeshBuilder::Ring> sections(size_t(rows + 1));
    for (int row = 0; row <= rows; ++row)
        for (size_t i = 0; i < foot.size(); ++i)
            sections[size_t(row)].push_back(Lerp(foot[i], head.at(i), float(row) / float(rows)));
    // The ends stay open, so that walls stacked on each other have no floors in between.
    mesh.Loft(sections, MeshBuilder::Ends::Open);
}

// Takes the z of the rearmost and foremost axle to cover; the flat top stretches with the distance
// between them.
void AddMudguards(MeshBuilder& mesh, float rear, float front) {
    constexpr float top = 2.f * Wheels.Radius + 0.13f, reach = Wheels.Radius + 0.14f, thickness = 0.04f, width = 0.42f;
    // Here x is the place along the vehicle and y the height, from the rear end over the wheels to
    // the front end.
    const std::vector<Vec2> arch{{rear - reach, 0.45f},      {rear - reach, 0.85f},  {rear - reach / 2.f, top},
                                 {front + reach / 2.f, top}, {front + reach, 0.85f}, {front + reach, 0.65f}};
    mesh.Tint(Palette::Rubber);
    for (const float middle : {-Track / 2.f, Track / 2.f}) {
        for (size_t i = 1; i < arch.size(); ++i) {
            const Vec3 from{middle, arch[i - 1].y, arch[i - 1].x}, to{middle, arch[i].y, arch[i].x};
            // Puts the origin in the middle of the plate and its z along the stretch, so the box
            // below needs a size and no position.
            mesh.Place(Mat4::TRS((from + to) / 2.f, Quat::LookRotation(to - from, Cross(to - from, Vec3::Right))));
            // The added half thickness makes neighbouring plates overlap and closes the gap at the
            // bends.
            mesh.Box({}, {width, thickness, Distance(from, to) + thickness / 2.f});
        }
    }
    // Without this, the caller's next shapes would be placed relative to the last plate.
    mesh.Place();
}

void AddBoxHull(SceneObject& root, std::string name, Vec3 min, Vec3 max) {
    const std::array<Vec3, 8> corners = Bounds::FromMinMax(min, max).Corners();
    Chassis::AddHull(root, std::move(name), {corners.begin(), corners.end()});
}

// The centre is given for the right side, and the left lamp mirrors it. Callers pass TurnRight for
// a pair of indicators, and the left one is entered as TurnLeft.
void AddLamps(VehicleRig& rig, LampRole role, Vec3 center, Vec3 size) {
    const Color color = LensColor(role);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 at = center.WithX(side * center.x);
        SceneObject& lens = ModelKit::AddPart(*rig.Root, "Lamp", MeshBuilder().Box(at, size).Build("Lamp"),
                                              {Materials::Glowing(color, color.Shaded(0.3f))});
        rig.Lamps.push_back({role == LampRole::TurnRight && side < 0.f ? LampRole::TurnLeft : role, &lens, at});
    }
}

void AddTailLamps(VehicleRig& rig, float y, float z) {
    // From the outside in, the lenses cover 0.97 to 1.17, 0.61 to 0.95 and 0.45 to 0.59, which
    // leaves 2 cm between neighbours.
    AddLamps(rig, LampRole::TurnRight, {1.07f, y, z}, {0.2f, 0.16f, 0.06f});
    AddLamps(rig, LampRole::Brake, {0.78f, y, z}, {0.34f, 0.16f, 0.06f});
    AddLamps(rig, LampRole::Reverse, {0.52f, y, z}, {0.14f, 0.16f, 0.06f});
}

// The trigger detects overlap without pushing anything away. The marker keeps its default layer
// unless the caller sets one, as the trailer does.
Transform& AddCoupling(SceneObject& root, float z) {
    constexpr float reach = 0.45f;
    Transform& coupling = Chassis::AddMarker(root, "Coupling", {0.f, CouplingHeight, z});
    auto& trigger = coupling.Object().AddComponent<SphereCollider>();
    trigger.SetRadius(reach);
    trigger.SetIsTrigger(true);
    return coupling;
}

} // namespace TruckParts
