#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

/// Moves its content within the viewport by drags and the wheel, and lets it glide on.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    DECLARE_TYPE(ScrollView, Component)

public:
    Ref<RectTransform> Viewport; ///< With a `RectMask`.
    Ref<RectTransform> Content;  ///< A child of the viewport.
    Ref<RectTransform> Thumb;    ///< Optional: spans the share of its parent that is in view.
    bool Horizontal = false;
    bool Vertical = true;
    float WheelStep = 60.f; ///< Units per notch.

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

    void OnInitializePotentialDrag(PointerEventData&) override { _velocity = {}; }
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override { _dragging = false; }
    void OnScroll(PointerEventData& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// How much of the content does not fit, and how much lies beyond the viewport's bottom left.
    Vec2 Excess() const;
    Vec2 Hidden() const;
    void MoveBy(Vec2 offset);
    void ShowThumb();

    Vec2 _velocity, _lastPointer, _draggedThisFrame;
    bool _dragging = false;
};
