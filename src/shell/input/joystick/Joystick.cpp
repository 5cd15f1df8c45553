/*
 * Turns a press and its drags into a stick direction. A press counts as the first move, and each
 * move measures the pointer from the ring's centre in ring radii, lets the virtual HandleInput
 * limit the result and then places the knob. Releasing zeroes the input and centres the knob.
 * OnStart must come first, since it finds the canvas, without which moves are ignored.
 */
#include "shell/input/joystick/Joystick.h"

#include "editor/handles/RuntimeTransformEditorInfo.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float RingShowDistance = 0.1f; ///< Pixels.
constexpr float HalfSector = 22.5f;      ///< Degrees; a snapping stick has eight directions.

} // namespace

DEFINE_TYPE(Joystick) { FIELDS(handleRange, deadZone, axisOptions, snapX, snapY, background, handle); }

void Joystick::Construct(Camera* camera) { cam = camera; }

void Joystick::OnStart() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    baseRect = &RectTransform::Of(*this);
    canvas = GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
    handle->SetAnchors(Centre, Centre);
    handle->SetPivot(Centre);
    Release();
}

// A hidden stick never hears its finger go, and would come back still deflected.
void Joystick::OnDisable() {
    PointerEventData lifted;
    if (_dragging && handle && background) OnPointerUp(lifted);
}

void Joystick::OnPointerDown(PointerEventData& event) {
    _dragging = true;
    OnDrag(event);
}

void Joystick::OnDrag(PointerEventData& event) {
    if (!_dragging || !canvas) return;
    // Goes through the virtual OnPointerUp, so that a subclass can hide its ring as well.
    if (Quorvex::Gripworks::RuntimeTransformEditorInfo::DraggingHandle) return OnPointerUp(event);

    cam = canvas->RenderMode() == CanvasMode::ScreenCamera ? canvas->EventCamera() : nullptr;
    const Vec2 radius = background->Size() / 2.f;
    const Vec2 offset =
        (event.Position - RectTransform::WorldToScreenPoint(cam, background->Position())) / canvas->ScaleFactor();
    // A pointer 75 canvas units right of the centre of a ring with radius 50 gives 1.5, which
    // HandleInput then cuts to 1.
    input = {axisOptions == AxisOptions::Vertical ? 0.f : offset.x / radius.x,
             axisOptions == AxisOptions::Horizontal ? 0.f : offset.y / radius.y};
    HandleInput(input.Length(), input.Normalized(), radius);
    handle->SetAnchoredPosition(Scale(input, radius) * handleRange);
    if (Distance(event.Position, startDragPosition) > RingShowDistance) ShowRing(true);
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

void Joystick::Release() {
    _dragging = false;
    input = {};
    handle->SetAnchoredPosition({});
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    if (magnitude <= deadZone) input = {};
    else if (magnitude > 1.f) input = normalised;
}

// An axis gives 0 when the stick is within half a sector of the other axis. At 10 degrees above
// right, x snaps to 1 and y to 0; at 30 degrees both give 1.
float Joystick::SnapFloat(float value, AxisOptions axis) const {
    if (value == 0.f) return 0.f;
    if (axisOptions == AxisOptions::Both) {
        const float fromLevel = std::abs(Angle(input, Vec2::Up) - 90.f);
        const float fromOtherAxis = axis == AxisOptions::Horizontal ? 90.f - fromLevel : fromLevel;
        if (fromOtherAxis < HalfSector) return 0.f;
    }
    return Math::Sign(value);
}

void Joystick::ShowRing(bool shown) { background->Object().SetActive(shown); }

void Joystick::PlaceRingAt(Vec2 screenPosition) {
    const auto local = baseRect ? baseRect->ScreenToLocalPoint(screenPosition, cam) : std::nullopt;
    // The local point is relative to the pivot, but the position is relative to the anchor: with
    // pivot 0.5, anchor 0 and width 200, a local x of -40 becomes 60.
    background->SetAnchoredPosition(
        local ? *local + Scale(baseRect->Pivot() - background->AnchorMax(), baseRect->Size()) : Vec2::Zero);
}

// Only the excess moves the ring: at magnitude 1.5, threshold 1 and radius 50 it shifts by 25.
void Joystick::DragRingAlong(float magnitude, Vec2 normalised, Vec2 radius, float threshold) {
    if (magnitude > threshold)
        background->SetAnchoredPosition(background->AnchoredPosition() +
                                        Scale(normalised, radius) * (magnitude - threshold));
}
