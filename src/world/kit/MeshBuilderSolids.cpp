/*
 * Describes the solids as stacks of rings and leaves the faces to Loft. The round ones turn a
 * profile about an axis, through Lathe or Turn, while the box and the wedge extrude an outline.
 * Loft sorts out which way is outwards, so the order of the rings matters little here; faces added
 * by hand have to be wound correctly.
 */
#include "world/kit/MeshBuilder.h"

namespace {

Vec2 OnCircle(float turns) { return {std::cos(turns * 2.f * Math::Pi), std::sin(turns * 2.f * Math::Pi)}; }

MeshBuilder::Ring LevelRectangle(Vec3 center, float halfX, float halfZ) {
    return {center + Vec3{-halfX, 0.f, -halfZ}, center + Vec3{-halfX, 0.f, halfZ}, center + Vec3{halfX, 0.f, halfZ},
            center + Vec3{halfX, 0.f, -halfZ}};
}

/// A level rectangle with its corners cut off; a cut of zero doubles them.
MeshBuilder::Ring CutRectangle(Vec3 center, float halfX, float halfZ, float cut) {
    const float x = halfX - cut, z = halfZ - cut;
    MeshBuilder::Ring ring{{-x, 0.f, -halfZ}, {-halfX, 0.f, -z}, {-halfX, 0.f, z}, {-x, 0.f, halfZ},
                           {x, 0.f, halfZ},   {halfX, 0.f, z},   {halfX, 0.f, -z}, {x, 0.f, -halfZ}};
    for (Vec3& corner : ring) corner += center;
    return ring;
}

std::vector<MeshBuilder::Ring> Turn(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides) {
    const Quat frame = Quat::LookRotation(axis);
    std::vector<MeshBuilder::Ring> rings;
    for (Vec2 point : profile) {
        MeshBuilder::Ring& ring = rings.emplace_back();
        // Half a step round, so that a flat side lies on top.
        for (int side = 0; side < sides; ++side)
            ring.push_back(origin +
                           frame * Vec3(OnCircle((float(side) + 0.5f) / float(sides) + 0.25f) * point.x, point.y));
    }
    return rings;
}

} // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    return Extrude(LevelRectangle(center + Vec3::Down * (size.y * 0.5f), size.x * 0.5f, size.z * 0.5f),
                   Vec3::Up * size.y);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A larger bevel would push the insets below zero and turn the top and bottom inside out.
    bevel = Math::Min(bevel, Math::Min(half.x, Math::Min(half.y, half.z)));
    const Vec3 top = Vec3::Up * half.y, shoulder = Vec3::Up * (half.y - bevel);
    const float x = half.x - bevel, z = half.z - bevel;
    // The end rings have doubled corners so that they match the eight points of the middle ones,
    // and the corner facets close to triangles. For a size of 2 and a bevel of 0.1, the rings lie
    // at -1, -0.9, 0.9 and 1.
    Loft({CutRectangle(center - top, x, z, 0.f), CutRectangle(center - shoulder, half.x, half.z, bevel),
          CutRectangle(center + shoulder, half.x, half.z, bevel), CutRectangle(center + top, x, z, 0.f)},
         Ends::Open);
    // Taken in reverse below, since the rectangle's own order faces up.
    const Ring bottom = LevelRectangle(center - top, x, z);
    return Patch(center + top, {2.f * x, 2.f * z}).Quad(bottom[3], bottom[2], bottom[1], bottom[0]);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size) {
    const Vec3 corner = center - size * 0.5f;
    return Extrude({corner, corner + Vec3{0.f, size.y, size.z}, corner + Vec3{0.f, 0.f, size.z}}, Vec3::Right * size.x);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness) {
    // The radius reaches the corners of the section, not its sides: a thickness of 1 needs about
    // 0.707.
    return Cylinder(from, to, thickness * std::sqrt(0.5f), 4);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Lathe(from, to - from, {{fromRadius, 0.f}, {toRadius, Distance(from, to)}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Ellipsoid(center, Vec3::One * radius, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // Ten sides give five bands: four rings between the two poles. The poles are rings of radius
    // zero, so the open loft still closes.
    const int bands = Math::Max((sides + 1) / 2, 2);
    std::vector<Vec2> profile{{0.f, -1.f}};
    for (int band = 1; band < bands; ++band) profile.push_back(OnCircle(0.5f * float(band) / float(bands) - 0.25f));
    profile.push_back({0.f, 1.f});

    // Turned as a unit sphere first, so that the radii stretch it along x, y and z whatever the
    // frame of the turn.
    std::vector<Ring> rings = Turn({}, Vec3::Up, profile, sides);
    for (Ring& ring : rings)
        for (Vec3& point : ring) point = center + Scale(point, radii);
    return Loft(rings, Ends::Open);
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides) {
    constexpr int TubeSides = 6;
    // The remainder makes the seventh point repeat the first exactly. Lathe compares the two to
    // see that the profile is closed; a rounding error at a full turn would bring caps across the
    // ring.
    std::vector<Vec2> profile;
    for (int side = 0; side <= TubeSides; ++side)
        profile.push_back(Vec2{radius, 0.f} + OnCircle(float(side % TubeSides) / TubeSides) * (thickness * 0.5f));
    return Lathe(center, axis, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides) {
    // An empty profile has no front to read, and Loft then adds nothing.
    const bool closed = !profile.empty() && profile.front() == profile.back();
    return Loft(Turn(origin, axis, profile, sides), closed ? Ends::Open : Ends::Capped);
}
