#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"
#include "shell/input/joystick/IJoystick.h"

class Canvas;
class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick: a knob in a ring, which follows a pointer that was pressed on its rectangle.
class Joystick : public Component,
                 public IJoystick,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
    DECLARE_TYPE(Joystick, Component)

public:
    float handleRange = 1.f; ///< How far the knob moves, in ring radii.
    float deadZone = 0.f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false; ///< These make an axis -1, 0 or 1.
    bool snapY = false;
    Ref<RectTransform> background; ///< The ring.
    Ref<RectTransform> handle;     ///< The knob, a child of the ring.

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    bool Dragging() const override { return _dragging; }
    void Construct(Camera* camera) override;
    Vec2 Direction() const override { return {Horizontal(), Vertical()}; }
    float Horizontal() const override { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const override { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }

    void OnStart() override;
    void OnDisable() override;

protected:
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

    void ShowRing(bool shown);
    void PlaceRingAt(Vec2 screenPosition);
    /// Pulls the ring after a pointer that is more than `threshold` radii away.
    void DragRingAlong(float magnitude, Vec2 normalised, Vec2 radius, float threshold);

    Vec2 startDragPosition;

private:
    float SnapFloat(float value, AxisOptions axis) const;
    void Release();

    Ref<RectTransform> baseRect;
    Ref<Canvas> canvas;
    Ref<Camera> cam;
    Vec2 input;
    bool _dragging = false;
};
