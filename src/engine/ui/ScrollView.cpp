/*
 * Scrolls by shifting the content's anchored position; the scroll state is read back from the
 * rectangles through `Hidden` and `Excess`, not stored. Drags, the wheel, the glide and direct
 * positioning all end in `MoveBy`, which applies the limits. Drag events add up their travel
 * within a frame, and `OnLateFrame` turns it into the velocity that carries on after the release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

DEFINE_TYPE(ScrollView) { FIELDS(Viewport, Content, Thumb, Horizontal, Vertical, WheelStep); }

namespace {

// The share of the velocity that remains after a second. As a power of the elapsed time it does
// not depend on the frame rate: half a second leaves about 14 percent.
constexpr float GlideLeftAfterASecond = 0.02f;
constexpr float RestingSpeed = 5.f;       ///< Units per second.
constexpr float VelocitySmoothing = 20.f; ///< Per second.
constexpr float Negligible = 0.01f;

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    return {Math::InverseLerp(0.f, Excess().x, Hidden().x),
            Excess().y > 0.f ? Math::InverseLerp(0.f, Excess().y, Hidden().y) : 1.f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Brings sizes up to date first, since the excess is measured from them.
    Canvas::ForceUpdateCanvases();
    _velocity = {};
    // `MoveBy` subtracts the offset from the hidden part, which leaves excess * position. With
    // content of 500 in a viewport of 200, position 1 hides 300 below.
    MoveBy(Hidden() - Scale(Excess(), position));
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
    // Starts from the press, so the way covered before the drag began is included in the first
    // `OnDrag`.
    const std::optional<Vec2> point = Viewport->ScreenToLocalPoint(event.PressPosition, event.PressEventCamera());
    _dragging = point && event.Button == PointerButton::Left;
    _lastPointer = point.value_or(Vec2::Zero);
}

void ScrollView::OnDrag(PointerEventData& event) {
    const std::optional<Vec2> point = Viewport->ScreenToLocalPoint(event.Position, event.PressEventCamera());
    if (!_dragging || !point) return;
    const Vec2 travel = *point - std::exchange(_lastPointer, *point);
    _draggedThisFrame += travel;
    MoveBy(travel);
}

void ScrollView::OnScroll(PointerEventData& event) {
    const Vec2 notches = event.ScrollDelta;
    _velocity = {};
    // A view that scrolls only sideways takes the vertical wheel as well.
    MoveBy((Vertical ? -notches : Vec2{notches.y - notches.x, 0.f}) * WheelStep);
}

void ScrollView::OnLateFrame() {
    if (!Viewport || !Content) return;
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    // Blends towards this frame's speed, by a third at 60 frames a second. Holding still feeds in
    // zeros, so a pause before the release takes the glide away.
    if (_dragging && seconds > 0.f) _velocity = Lerp(_velocity, dragged / seconds, seconds * VelocitySmoothing);
    if (!_dragging) _velocity *= _velocity.Length() > RestingSpeed ? std::pow(GlideLeftAfterASecond, seconds) : 0.f;
    // Even a zero offset matters: it brings the content back within its limits after a size
    // change.
    MoveBy(_dragging ? Vec2::Zero : _velocity * seconds);
    if (Thumb) ShowThumb();
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

Vec2 ScrollView::Excess() const { return Max(Vec2::Zero, Content->Size() - Viewport->Size()); }

Vec2 ScrollView::Hidden() const {
    return Viewport->LocalRect().Min() - (Content->LocalPosition().XY() + Content->LocalRect().Min());
}

void ScrollView::MoveBy(Vec2 offset) {
    const Vec2 hidden = Hidden(), excess = Excess();
    // Content that is smaller than the viewport rests where its pivot says.
    const Vec2 resting = Scale(Content->Size() - Viewport->Size(), Content->Pivot());
    Vec2 move;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? Horizontal : Vertical)) continue;
        const float wanted = Math::Clamp(hidden[axis] - offset[axis], 0.f, excess[axis]);
        // Raising the hidden part moves the content down or left, hence the order of the
        // subtraction. Content of 100 in a viewport of 200 with a pivot of 1 rests at -100, flush
        // with the top.
        move[axis] = hidden[axis] - (excess[axis] > 0.f ? wanted : resting[axis]);
    }
    if (move.Length() > Negligible) Content->SetAnchoredPosition(Content->AnchoredPosition() + move);
}

void ScrollView::ShowThumb() {
    const int axis = Vertical ? 1 : 0;
    const bool scrolls = Excess()[axis] > Negligible;
    Thumb->Object().SetActive(scrolls);
    if (!scrolls) return;
    Vec2 min = Thumb->AnchorMin(), max = Thumb->AnchorMax();
    // With content of 500, a viewport of 200 and 300 hidden below, the thumb spans 0.6 to 1.
    min[axis] = Hidden()[axis] / Content->Size()[axis];
    max[axis] = min[axis] + Viewport->Size()[axis] / Content->Size()[axis];
    Thumb->SetAnchors(min, max);
}
