/*
 * Declares a draggable stick that exposes its state through InputValue and IsPressed for others to
 * poll.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Image;
class RectTransform;

namespace Zelvan {

/// An on-screen stick whose knob follows the drag.
class MobileStickUI : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    DECLARE_TYPE(MobileStickUI, Component)

public:
    Ref<Image> StickIcon;
    // Farthest the knob goes from its centre, in the units of the drag's delta.
    float MaxRadius = 200.f;
    float DeadZone = 30.f;

    Vec2 InputValue;
    // Set when a drag begins, so a touch without movement does not count.
    bool IsPressed = false;

    void OnBeginDrag(PointerEventData&) override { IsPressed = true; }
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnStart() override;
    void OnDisable() override;

private:
    void PlaceKnob(Vec2 position);

    Vec2 StickPos;
    Ref<RectTransform> StickImageRectTR;
};

} // namespace Zelvan
