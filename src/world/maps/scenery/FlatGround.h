#pragma once

#include "world/maps/scenery/Surfaces.h"

#include "engine/math/Geometry.h"

class SceneObject;

/// Level ground at height zero, pieced together from rectangles of x by z. A later one replaces what it covers, so
/// nothing is drawn twice and every spot has one collider.
class FlatGround {
public:
    /// All grass.
    explicit FlatGround(Rect area) : _pieces{{area, Surface::Grass}} {}

    void Pave(Rect area, Surface surface);
    /// Leaves a hole.
    void Dig(Rect area);
    void Build(SceneObject& root) const;

private:
    struct Piece {
        Rect Area;
        Surface Kind;
    };

    std::vector<Piece> _pieces;
};

inline Rect Between(float minX, float minZ, float maxX, float maxZ) {
    return Rect::FromMinMax({minX, minZ}, {maxX, maxZ});
}
inline Rect Grown(Rect area, float margin) {
    return Rect::FromMinMax(area.Min() - Vec2::One * margin, area.Max() + Vec2::One * margin);
}
inline Vec3 OnGround(Vec2 xz, float height = 0.f) { return {xz.x, height, xz.y}; }
