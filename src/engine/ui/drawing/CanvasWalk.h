#pragma once

#include <functional>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

/// What an object inherits from the groups, masks and controls on and above it.
struct CanvasState {
    float Alpha = 1.f;
    bool BlocksRaycasts = true;
    std::optional<Rect> Clip; ///< In the root canvas's space.
};

/// Goes through a canvas in drawing order.
class CanvasWalk {
public:
    using Visitor = std::function<void(Graphic&, const CanvasState&)>;

    explicit CanvasWalk(const Canvas& canvas);

    const Mat4& WorldToCanvas() const { return _worldToCanvas; }
    /// The box around a rectangle, in the root canvas's space.
    Rect BoxOf(const RectTransform& rect) const;
    /// What holds for the object's own graphics and its children.
    CanvasState StateOf(const SceneObject& object) const;
    /// The enabled graphics on and below the canvas.
    void Visit(const Visitor& visitor) const;

private:
    CanvasState Enter(const SceneObject& object, CanvasState state) const;
    void VisitSubtree(const SceneObject& object, const CanvasState& state, const Visitor& visitor) const;

    const Canvas& _canvas;
    const Canvas& _root;
    Mat4 _worldToCanvas;
};
