/*
 * Collects road paint in two forms: solid shapes in a mesh builder, and lines as plain quads whose
 * texture coordinates tell the shader how far a corner lies from the line's middle. A tint holds
 * for what is added after it. Building turns both into meshes that share one material.
 */
#include "world/maps/scenery/Markings.h"

#include <numeric>

#include "world/kit/ModelKit.h"
#include "world/maps/scenery/FlatGround.h"

Markings& Markings::Tint(Color color) {
    _tint = color;
    _mesh.Tint(color);
    return *this;
}

void Markings::AddStretch(Section from, Section to, float width) {
    // Room on either side for the shader to blur a far line into.
    constexpr float Margin = 0.7f;
    const float reach = width * 0.5f + Margin;
    // The corners go once round the quad, which the index list in Build relies on. The first
    // texture coordinate is the distance from the middle in line widths, so the paint's edge is at
    // 0.5 for any width. A line of 0.2 m reaches 0.8 m and gets -4 and 4.
    for (const auto& [section, side] : {std::pair{from, -reach}, {to, -reach}, {to, reach}, {from, reach}}) {
        _lineCorners.push_back(section.Middle + section.Right * side);
        _lineColors.push_back(_tint);
        _lineUvs.push_back({side / width, 0.f});
    }
}

Markings& Markings::Line(Vec2 from, Vec2 to, float width) {
    const Vec3 right = ::Cross(Vec3::Up, OnGround(to - from)).Normalized();
    AddStretch({OnGround(from), right}, {OnGround(to), right}, width);
    return *this;
}

Markings& Markings::Dashes(Vec2 from, Vec2 to, float dash, float gap, float width) {
    const Vec2 along = (to - from).Normalized();
    // Only whole dashes are laid: 20 m with dashes of 3 and gaps of 5 get them at 0, 8 and 16, and
    // the last metre stays bare.
    for (float at = 0.f; at + dash <= Distance(from, to); at += dash + gap)
        Line(from + along * at, from + along * (at + dash), width);
    return *this;
}

Markings& Markings::Frame(Rect area, float width) {
    const Vec2 min = area.Min(), max = area.Max();
    // These two run on by half a width at both ends, to fill the corners between them and the
    // other two.
    for (float x : {min.x, max.x}) Line({x, min.y - width * 0.5f}, {x, max.y + width * 0.5f}, width);
    for (float z : {min.y, max.y}) Line({min.x, z}, {max.x, z}, width);
    return *this;
}

Markings& Markings::Circle(Vec2 center, float radius, float width) {
    constexpr int Steps = 64;
    const auto at = [&](int step) {
        const Vec3 outwards = Quat::Euler(0.f, 360.f * float(step) / Steps, 0.f) * Vec3::Forward;
        // Going round clockwise, the inside is on the right, so the corners turn the same way as
        // those of a straight line.
        return Section{OnGround(center) + outwards * radius, -outwards};
    };
    for (int step = 0; step < Steps; ++step) AddStretch(at(step), at(step + 1), width);
    return *this;
}

Markings& Markings::Cross(Vec2 center, float size, float width) {
    for (Vec2 arm : {Vec2::Right, Vec2::Up}) Line(center - arm * (size * 0.5f), center + arm * (size * 0.5f), width);
    return *this;
}

Markings& Markings::Chequers(Vec2 center, float length) {
    constexpr float Square = 0.75f;
    const int columns = int(length / Square);
    for (int column = 0; column < columns; ++column) {
        // Every other column moves by one whole square, so the patches touch only at their corners
        // and the ground shows as the other colour.
        const Vec2 offset{float(column) - float(columns - 1) * 0.5f, float(column % 2) - 0.5f};
        _mesh.Patch(OnGround(center + offset * Square), Vec2::One * Square);
    }
    return *this;
}

Markings& Markings::Arrow(Vec2 center, float heading) {
    _mesh.Place(OnGround(center), {0.f, heading, 0.f})
        .Patch({0.f, 0.f, -1.f}, {0.3f, 3.f})
        .Triangle({-0.65f, 0.f, 0.5f}, {0.f, 0.f, 2.6f}, {0.65f, 0.f, 0.5f})
        .Place();
    return *this;
}

Markings& Markings::Text(std::string_view text, Vec2 center, float letterWidth, float heading) {
    constexpr float Stretch = 2.2f, HeightPerWidth = 1.2f;
    // The pitch of 90 degrees lays the upright letters down, and their stretched height becomes
    // length along the road.
    _mesh.Place(OnGround(center), {90.f, heading, 0.f}, {1.f, Stretch, 1.f})
        .Lettering(text, {}, letterWidth * HeightPerWidth)
        .Place();
    return *this;
}

void Markings::Build(SceneObject& root) const {
    const std::shared_ptr<Mesh> shapes = _mesh.Build("Shapes");
    // The shared material takes texture coordinates as a distance from a line's middle, which
    // solid shapes don't have.
    shapes->SetUvs({});

    std::vector<int> quads(_lineCorners.size());
    std::iota(quads.begin(), quads.end(), 0);
    const auto lines = std::make_shared<Mesh>();
    lines->SetVertices(_lineCorners);
    lines->SetColors(_lineColors);
    lines->SetUvs(_lineUvs);
    lines->SetIndices(std::move(quads), MeshTopology::Quads);

    const std::shared_ptr<Material> paint = Material::Create("World/RoadPaint");
    for (const std::shared_ptr<Mesh>& mesh : {shapes, lines})
        ModelKit::Show(root.CreateChild("Markings"), mesh, {paint}).CastShadows = false;
}
