/*
 * Derives a rectangle's local position and size from its anchors, pivot, anchored position and
 * size delta. The setters store their input and end in `Resolve`, which reads the parent's
 * rectangle and goes on into the child rectangles when the size or pivot has changed. Data also
 * flows back: a direct write to the local position recomputes the anchored position. The screen
 * queries project a point onto the rectangle's plane and then bring it into local space.
 */
#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

DEFINE_TYPE(RectTransform) {
    FIELDS(_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, _size, _childrenPivot);
    PROPERTIES(AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta);
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent, StaticType());
    object.SetLayer(parent ? parent->Object().Layer() : Layers::UI);
    return static_cast<RectTransform&>(object.GetTransform());
}

RectTransform& RectTransform::Of(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform());
    if (!rect) throw std::logic_error(component.DebugName() + " needs a RectTransform");
    return *rect;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Resolve();
}

// `Resolve` works out x and y only and carries the present local z over, so z is written
// separately.
void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    PlaceLocally(LocalPosition().WithZ(position.z));
    SetAnchoredPosition(position.XY());
}

void RectTransform::SetSizeDelta(Vec2 size) {
    _sizeDelta = size;
    Resolve();
}

// The inverse of `OffsetMin`. With stretched anchors, a pivot of 0.5 and offsets of 10 and -10,
// the size delta is -20 and the position 10 + (-20 * 0.5) = 0: a margin of 10 on both sides. The
// delta is stored directly, so that only the second line resolves.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    SetAnchoredPosition(min + Scale(_sizeDelta, _pivot));
}

void RectTransform::Stretch() {
    SetAnchors(Vec2::Zero, Vec2::One);
    SetOffsets({}, {});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0.f}), TransformPoint({min.x, max.y, 0.f}),
            TransformPoint({max.x, max.y, 0.f}), TransformPoint({max.x, min.y, 0.f})};
}

std::optional<Vec3> RectTransform::ScreenToWorldPoint(Vec2 screen, const Camera* camera) const {
    if (!camera) return Vec3(screen, Position().z);
    const Ray ray = camera->ScreenPointToRay(screen);
    // Empty when the ray does not meet the plane; the callers pass that on or count it as a miss.
    const std::optional<float> distance = Plane(Forward(), Position()).Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

std::optional<Vec2> RectTransform::ScreenToLocalPoint(Vec2 screen, const Camera* camera) const {
    const std::optional<Vec3> world = ScreenToWorldPoint(screen, camera);
    return world ? std::optional(InverseTransformPoint(*world).XY()) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    // Scaled to nothing, it would map every point onto its pivot.
    if (LocalToWorld().Columns[0].SquaredLength() == 0.f || LocalToWorld().Columns[1].SquaredLength() == 0.f)
        return false;
    const std::optional<Vec2> local = ScreenToLocalPoint(screen, camera);
    return local && LocalRect().Contains(*local);
}

Vec2 RectTransform::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

// `Resolve` backwards: it keeps the anchored position in step, or the next `Resolve` would undo
// the write.
void RectTransform::OnLocalPositionWritten() { _anchoredPosition = LocalPosition().XY() - AnchorPoint(); }

void RectTransform::OnAttached(bool keptWorldPose) {
    if (keptWorldPose) {
        OnLocalPositionWritten();
        // Solves the size formula in `Resolve` for the delta, so the size survives the new parent.
        // At a size of 100, under a parent 400 wide with anchors 0 and 1, the delta becomes -300.
        // Without a kept pose, the stored values stand and are applied to the new parent.
        _sizeDelta = _size - Scale(ParentRect().Size(), _anchorMax - _anchorMin);
    }
    Resolve();
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->LocalRect() : Rect{};
}

// The pivot's place within the anchor span, in the parent's space. For a parent from -100 to 100,
// anchors 0 and 1 and a pivot of 0.25, x is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + Scale(parent.Size(), _anchorMin + Scale(_anchorMax - _anchorMin, _pivot));
}

void RectTransform::Resolve() {
    PlaceLocally(Vec3(AnchorPoint() + _anchoredPosition, LocalPosition().z));
    const Vec2 size = Scale(ParentRect().Size(), _anchorMax - _anchorMin) + _sizeDelta;
    // Children see this rectangle only through `LocalRect`, which depends on size and pivot. A
    // mere move therefore ends here, as their local positions stay right.
    if (size == _size && _pivot == _childrenPivot) return;
    // Both are stored before the loop, because each child reads the new rectangle through
    // `ParentRect`.
    _size = size;
    _childrenPivot = _pivot;
    for (Transform* child : Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Resolve();
}
