#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

class Camera;

/// A rectangle that is anchored in its parent's. Anchors are shares of the parent's rectangle, from the bottom left.
class RectTransform : public Transform {
    DECLARE_TYPE(RectTransform, Transform)

public:
    /// A new object with a rectangle, on its parent's layer, or without a parent on the UI layer.
    static RectTransform& Create(std::string name, Transform* parent = nullptr);
    /// Throws when the component's object has no rectangle.
    static RectTransform& Of(const Component& component);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
    Vec2 OffsetMin() const { return _anchoredPosition - Scale(_sizeDelta, _pivot); }
    Vec3 AnchoredPosition3D() const { return Vec3(_anchoredPosition, LocalPosition().z); }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredPosition3D(Vec3 position);
    void SetSizeDelta(Vec2 size);
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent.
    void Stretch();

    Vec2 Size() const { return _size; }
    /// Keeps the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(_sizeDelta + size - _size); }
    /// Around the pivot, in its own space.
    Rect LocalRect() const { return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y}; }
    /// Bottom left, top left, top right, bottom right. On an overlay canvas, world space is the screen's pixels.
    std::array<Vec3, 4> WorldCorners() const;

    /// Where a screen point meets the rectangle's plane. The camera is null for an overlay canvas.
    std::optional<Vec3> ScreenToWorldPoint(Vec2 screen, const Camera* camera) const;
    std::optional<Vec2> ScreenToLocalPoint(Vec2 screen, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);

protected:
    void OnLocalPositionWritten() override;
    void OnAttached(bool keptWorldPose) override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Resolve();

    Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.f, 100.f};
    Vec2 _size{100.f, 100.f};
    Vec2 _childrenPivot{0.5f, 0.5f}; ///< The pivot that the children were last placed for.
};
