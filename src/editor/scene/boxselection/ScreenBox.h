#pragma once

#include "editor/scene/boxselection/IBoxSelection.h"
#include "engine/math/Mat4.h"

class Camera;
class Mesh;
class Renderer;

namespace Quorvex::Gripworks {

/// A rectangle of a camera's picture, and the geometric tests of what lies in it. Its edges count as inside; what
/// lies behind the camera never does.
class ScreenBox {
public:
    ScreenBox(const Camera& camera, const Bounds& screenBounds);

    bool Contains(Vec3 worldPoint) const;
    bool Catches(const Renderer& renderer, BoxSelectionMethod method) const;

private:
    std::optional<Vec2> Project(Vec3 worldPoint) const;
    bool LooselyOverlaps(const Bounds& worldBounds) const;
    bool ContainsAVertexOf(const Renderer& renderer) const;

    Bounds _box;
    Rect _view;
    Mat4 _worldToClip;
    Frustum _frustum;
    Plane _eye;
};

} // namespace Quorvex::Gripworks
