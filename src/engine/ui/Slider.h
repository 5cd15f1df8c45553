#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

/// A value between two limits, rising from left to right.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IMoveHandler {
    DECLARE_TYPE(Slider, Selectable)

public:
    Ref<RectTransform> FillRect;   ///< Spans its parent from the left up to the value.
    Ref<RectTransform> HandleRect; ///< Is anchored in its parent at the value.
    bool WholeNumbers = false;
    AuthoredEvent<float> OnValueChanged;

    float Value() const { return _value; }
    float NormalizedValue() const;
    /// All of these keep the value within the limits, and raise the event when that changes it.
    void SetMinValue(float limit);
    void SetMaxValue(float limit);
    void SetValue(float value);
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;
    void OnMove(MoveDirection direction) override;
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    float _minValue = 0.f, _maxValue = 1.f, _value = 0.f;
};
