/*
 * Turns pointer positions and move commands into a value between two limits. Every change ends in
 * `SetValue`, which rounds, clamps, stores and shows the value before it raises the event.
 * `ShowValue` expresses the value as anchors, so the fill and handle follow when their parents are
 * resized.
 */
#include "engine/ui/Slider.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Slider) { FIELDS(FillRect, HandleRect, WholeNumbers, OnValueChanged, _minValue, _maxValue, _value); }

namespace {

constexpr float KeyStepShare = 0.1f;

} // namespace

float Slider::NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

void Slider::SetMinValue(float limit) {
    _minValue = limit;
    // Setting the same value again clamps it to the new limit, and moves the handle even if the
    // value stays, as its share has changed.
    SetValue(_value);
}

void Slider::SetMaxValue(float limit) {
    _maxValue = limit;
    SetValue(_value);
}

void Slider::SetNormalizedValue(float share) { SetValue(Math::Lerp(_minValue, _maxValue, share)); }

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!Accepts(event)) return;
    // The handle's anchors are shares of its parent, so the pointer has to be measured in that
    // same rectangle.
    const RectTransform& track = RectTransform::Of(HandleRect ? *HandleRect->Parent() : GetTransform());
    // On a track from -100 to 100, a point at 40 gives a share of 0.7, or 7 between limits of 0
    // and 10. A point off the plane changes nothing.
    if (const std::optional<Vec2> point = track.ScreenToLocalPoint(event.Position, event.PressEventCamera()))
        SetNormalizedValue(Math::InverseLerp(track.LocalRect().x, track.LocalRect().Max().x, point->x));
}

void Slider::OnMove(MoveDirection direction) {
    if (!IsInteractable()) return;
    const float step = WholeNumbers ? 1.f : (_maxValue - _minValue) * KeyStepShare;
    if (direction == MoveDirection::Left) SetValue(_value - step);
    if (direction == MoveDirection::Right) SetValue(_value + step);
}

void Slider::SetValue(float value) {
    // Rounding comes first so that the limits win: with a maximum of 2.5, 2.6 rounds to 3 and ends
    // at 2.5.
    value = Math::Clamp(WholeNumbers ? Math::Round(value) : value, _minValue, _maxValue);
    const bool changed = std::exchange(_value, value) != value;
    ShowValue();
    // Raised last, so listeners find the new value stored and shown.
    if (changed) OnValueChanged.Raise(value);
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (FillRect) FillRect->SetAnchorMax({share, FillRect->AnchorMax().y});
    if (HandleRect) HandleRect->SetAnchors({share, HandleRect->AnchorMin().y}, {share, HandleRect->AnchorMax().y});
}
