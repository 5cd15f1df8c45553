/*
 * Sets the listed elements active or inactive from a bool property, once at initialization and
 * again when the building reports a change.
 */
#include "content/customizers/EnableElementsCustomizer.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(EnableElementsCustomizer) { FIELDS(_elements); }

void EnableElementsCustomizer::Initialize() {
    CustomizerBase::Initialize();
    // The first `EnableElements` flag decides; without one the elements stay as the scene has
    // them.
    for (const ObjectBoolProperty* flag : GetComponents<ObjectBoolProperty>())
        if (flag->ObjectPropertyType == ObjectPropertyType::EnableElements) return SetEnabledElements(flag->Current);
}

void EnableElementsCustomizer::OnPropertyValueChanged(ObjectPropertyBase& property) {
    // The cast gives null for properties that are not bool, and these are ignored.
    if (const auto* flag = dynamic_cast<ObjectBoolProperty*>(&property)) SetEnabledElements(flag->Current);
}

void EnableElementsCustomizer::SetEnabledElements(bool on) {
    for (const Ref<SceneObject>& element : _elements) element->SetActive(on);
}
