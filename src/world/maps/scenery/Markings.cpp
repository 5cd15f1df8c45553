#include "world/maps/scenery/Markings.h"

#include "world/kit/ModelKit.h"
#include "world/maps/scenery/FlatGround.h"

Markings& Markings::Tint(Color color) {
    _mesh.Tint(color);
    return *this;
}

Markings& Markings::Line(Vec2 from, Vec2 to, float width) {
    const Vec3 start = OnGround(from), end = OnGround(to);
    const Vec3 right = ::Cross(Vec3::Up, end - start).Normalized() * (width * 0.5f);
    _mesh.Quad(start - right, end - right, end + right, start + right);
    return *this;
}

Markings& Markings::Dashes(Vec2 from, Vec2 to, float dash, float gap, float width) {
    const Vec2 along = (to - from).Normalized();
    for (float at = 0.f; at + dash <= Distance(from, to); at += dash + gap)
        Line(from + along * at, from + along * (at + dash), width);
    return *this;
}

Markings& Markings::Frame(Rect area, float width) {
    const Vec2 min = area.Min(), max = area.Max();
    for (float x : {min.x, max.x}) Line({x, min.y - width * 0.5f}, {x, max.y + width * 0.5f}, width);
    for (float z : {min.y, max.y}) Line({min.x, z}, {max.x, z}, width);
    return *this;
}

Markings& Markings::Circle(Vec2 center, float radius, float width) {
    constexpr int Steps = 64;
    const auto at = [&](int step, float side) {
        const Quat turn = Quat::Euler(0.f, 360.f * float(step) / Steps, 0.f);
        return OnGround(center) + turn * Vec3::Forward * (radius + side * width * 0.5f);
    };
    for (int step = 0; step < Steps; ++step)
        _mesh.Quad(at(step, -1.f), at(step, 1.f), at(step + 1, 1.f), at(step + 1, -1.f));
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
    _mesh.Place(OnGround(center), {90.f, heading, 0.f}, {1.f, Stretch, 1.f})
        .Lettering(text, {}, letterWidth * HeightPerWidth)
        .Place();
    return *this;
}

void Markings::Build(SceneObject& root) const {
    ModelKit::Show(root.CreateChild("Markings"), _mesh.Build(), {Surfaces::Marking()}).CastShadows = false;
}
