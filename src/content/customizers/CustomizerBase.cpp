/*
 * Connects a customizer to the building on its own object, listening for property changes only
 * while it is enabled.
 */
#include "content/customizers/CustomizerBase.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(CustomizerBase) {}

void CustomizerBase::OnEnable() {
    // Looks the building up once; enabling again only subscribes. The object must have an
    // `ICustomizableBuilding`, because the next line uses it unchecked.
    if (!_customizableBuilding) Initialize();
    _customizableBuilding->PropertyValueChanged.Subscribe(this, &CustomizerBase::OnPropertyValueChanged);
}

void CustomizerBase::OnDisable() {
    if (_customizableBuilding) _customizableBuilding->PropertyValueChanged.Unsubscribe(this);
}

void CustomizerBase::Initialize() { _customizableBuilding = GetComponent<ICustomizableBuilding>(); }
