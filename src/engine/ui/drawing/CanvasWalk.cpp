/*
 * Walks a canvas's objects and hands each enabled graphic to a visitor, with the alpha, clip and
 * raycast state it inherits. `Enter` folds one object's components into the state from above, and
 * `VisitSubtree` passes the result down. `StateOf` gets the same state for a single object by
 * recursing up to the root canvas.
 */
#include "engine/ui/drawing/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = Max(a.Min(), b.Min());
    // Separate rectangles give an empty one instead of a negative size: 0 to 10 and 20 to 30 meet
    // in 20 to 20.
    return Rect::FromMinMax(min, Max(min, Min(a.Max(), b.Max())));
}

} // namespace

CanvasWalk::CanvasWalk(const Canvas& canvas)
    : _canvas(canvas), _root(canvas.RootCanvas()), _worldToCanvas(_root.GetTransform().WorldToLocal()) {}

// The upright box around the four corners in the root canvas's space, so nested masks can be
// compared. A rotated mask thus clips to a box larger than itself.
Rect CanvasWalk::BoxOf(const RectTransform& rect) const {
    Vec2 min = Vec2::One * Math::Infinity, max = -min;
    for (Vec3 corner : rect.WorldCorners()) {
        const Vec2 point = _worldToCanvas.MultiplyPoint(corner).XY();
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

CanvasState CanvasWalk::StateOf(const SceneObject& object) const {
    const Transform* parent = object.GetTransform().Parent();
    // The root's own components count, but nothing above it does.
    return Enter(object, parent && &object != &_root.Object() ? StateOf(parent->Object()) : CanvasState{});
}

void CanvasWalk::Visit(const Visitor& visitor) const {
    VisitSubtree(_canvas.Object(), StateOf(_canvas.Object()), visitor);
}

CanvasState CanvasWalk::Enter(const SceneObject& object, CanvasState state) const {
    for (const Component* component : object.Components()) {
        if (!component->Enabled() || component == &object.GetTransform()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            // Drops the alpha and raycast state gathered so far but keeps the clip. Under a parent
            // alpha of 0.5, a group of 0.8 gives 0.8 instead of 0.4. That includes what earlier
            // components on this object added, so their order matters.
            if (group->IgnoreParentGroups) state = {.Clip = state.Clip};
            state.Alpha *= group->Alpha();
            state.BlocksRaycasts &= group->BlocksRaycasts;
        } else if (const auto* control = dynamic_cast<const Selectable*>(component)) {
            if (!control->Interactable) state.Alpha *= control->DisabledAlpha;
        } else if (dynamic_cast<const RectMask*>(component)) {
            const Rect box = BoxOf(RectTransform::Of(*component));
            state.Clip = state.Clip ? Intersection(*state.Clip, box) : box;
        }
    }
    return state;
}

void CanvasWalk::VisitSubtree(const SceneObject& object, const CanvasState& state, const Visitor& visitor) const {
    // An object's graphics come before those of its children, in component and child order. An
    // inactive child leaves out its whole subtree.
    for (Component* component : object.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->Enabled()) visitor(*graphic, state);
    for (const Transform* child : object.GetTransform().Children())
        if (child->Object().ActiveSelf()) VisitSubtree(child->Object(), Enter(child->Object(), state), visitor);
}
