/*
 * Writes a building's float property into one axis of the target's local position. Initialize and
 * OnPropertyValueChanged both filter through AsOwnProperty, then hand the value to SetLocalPos.
 */
#include "content/customizers/PositionCustomizer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(PositionCustomizer) { FIELDS(_targetTransform, _objectPropertyType); }

void PositionCustomizer::Initialize() {
    CustomizerBase::Initialize();
    for (const ObjectPropertyBase* property : _customizableBuilding->CustomizableProperties())
        if (const ObjectFloatProperty* own = AsOwnProperty(property)) return SetLocalPos(own->Current);
}

void PositionCustomizer::OnPropertyValueChanged(ObjectPropertyBase& property) {
    if (const ObjectFloatProperty* own = AsOwnProperty(&property)) SetLocalPos(own->Current);
}

const ObjectFloatProperty* PositionCustomizer::AsOwnProperty(const ObjectPropertyBase* property) const {
    const auto* number = dynamic_cast<const ObjectFloatProperty*>(property);
    // The type must match as well as the class, or a float meant for another axis would move this
    // one.
    return number && number->ObjectPropertyType == _objectPropertyType ? number : nullptr;
}

void PositionCustomizer::SetLocalPos(float value) {
    // Starts from the present position so the other two axes survive: for ElementPos_Y and value
    // 2, (1, 0, 3) becomes (1, 2, 3).
    Vec3 position = _targetTransform->LocalPosition();
    if (_objectPropertyType == ObjectPropertyType::ElementPos_X) position.x = value;
    if (_objectPropertyType == ObjectPropertyType::ElementPos_Y) position.y = value;
    if (_objectPropertyType == ObjectPropertyType::ElementPos_Z) position.z = value;
    _targetTransform->SetLocalPosition(position);
}
