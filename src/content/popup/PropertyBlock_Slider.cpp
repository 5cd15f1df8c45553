/*
 * Edits a float property with a slider and repeats the value in the title where its type calls for
 * it. Initialize copies range and value into the slider, and from then on ChangeCurrentFloat
 * writes each change to the property, notifies the building and renews the title.
 */
#include "content/popup/PropertyBlock_Slider.h"

#include "content/popup/PopupParts.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

DEFINE_TYPE(PropertyBlock_Slider) {
    FIELDS(_slider);
    METHODS(ChangeCurrentFloat);
}

namespace {

/// As in "1,234.5".
std::string WithOneDecimal(float value) {
    std::string text = fmt::format("{:.1f}", std::abs(value));
    // The last five characters, as in "234.5", need no comma before them. "1234.5" has six, so one
    // goes in at index 1; "1234567.0" gets them at 4 and then 1. Working from the right keeps the
    // remaining positions valid.
    for (int group = int(text.size()) - int(std::string_view("000.0").size()); group > 0; group -= 3)
        text.insert(size_t(group), ",");
    // The sign is added last, or -123.4 would be grouped as "-,123.4".
    return value < 0.f ? "-" + text : text;
}

} // namespace

void PropertyBlock_Slider::Initialize(ICustomizableBuilding& building, ObjectPropertyBase& property) {
    _customizableObject = &building;
    // The property must be a float property: a failed cast gives null, which the next line
    // dereferences.
    _objectProperty = dynamic_cast<ObjectFloatProperty*>(&property);
    _slider->SetMinValue(_objectProperty->From);
    _slider->SetMaxValue(_objectProperty->To);
    _slider->SetValue(_objectProperty->Current);
    _titleText->Content = GetTitleValue(_objectProperty->Current);
    _initialized = true;
}

void PropertyBlock_Slider::ChangeCurrentFloat(float value) {
    if (!_initialized) return;
    // Stored before the notification, because the building reads Current to save it.
    _objectProperty->Current = value;
    _customizableObject->OnPropertyValueChanged(*_objectProperty);
    _titleText->Content = GetTitleValue(value);
}

std::string PropertyBlock_Slider::GetTitleValue(float value) const {
    const std::string seconds = PopupParts::Emphasized(WithOneDecimal(value) + "s");
    // Positions get a caption without the number, and types not listed get an empty title.
    switch (_objectProperty->ObjectPropertyType) {
    case ObjectPropertyType::ElementPos_X:
    case ObjectPropertyType::ElementPos_Y:
    case ObjectPropertyType::ElementPos_Z: return "Adjust position:";
    case ObjectPropertyType::ActivationDelay: return "Set delay: " + seconds;
    case ObjectPropertyType::RotationSpeed: return "Set speed: " + seconds;
    default: return {};
    }
}
