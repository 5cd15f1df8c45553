#pragma once

#include "world/kit/MeshBuilder.h"
#include "world/kit/Palette.h"

class SceneObject;

/// Paint on level ground at height zero. Points are (x, z).
class Markings {
public:
    Markings() { Tint(Palette::RoadPaint); }

    Markings& Tint(Color color);
    Markings& Line(Vec2 from, Vec2 to, float width = 0.2f);
    Markings& Dashes(Vec2 from, Vec2 to, float dash = 3.f, float gap = 5.f, float width = 0.2f);
    Markings& Frame(Rect area, float width = 0.2f);
    Markings& Circle(Vec2 center, float radius, float width = 0.25f);
    Markings& Cross(Vec2 center, float size, float width = 0.25f);
    /// Two rows of a chequered flag.
    Markings& Chequers(Vec2 center, float length);
    /// A heading of 0 is along +z.
    Markings& Arrow(Vec2 center, float heading = 0.f);
    /// Stretched, to be read from a car.
    Markings& Text(std::string_view text, Vec2 center, float letterWidth, float heading = 0.f);
    void Build(SceneObject& root) const;

private:
    /// One end of a stretch of line.
    struct Section {
        Vec3 Middle, Right;
    };

    void AddStretch(Section from, Section to, float width);

    Color _tint;
    MeshBuilder _mesh; ///< The solid shapes.
    std::vector<Vec3> _lineCorners;
    std::vector<Color32> _lineColors;
    std::vector<Vec2> _lineUvs;
};
