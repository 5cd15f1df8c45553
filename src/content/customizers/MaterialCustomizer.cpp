/*
 * Sets renderer materials from the building's colour property. Initialize applies the first colour
 * property it finds, and later changes arrive through OnPropertyValueChanged; both end in
 * UpdateMaterial.
 */
#include "content/customizers/MaterialCustomizer.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

DEFINE_TYPE(MaterialCustomizer) { FIELDS(_objectPropertyType, _materialColorTypes, _renderers); }

void MaterialCustomizer::Initialize() {
    CustomizerBase::Initialize();
    for (const Ref<ObjectPropertyBase>& property : _customizableBuilding->CustomizableProperties())
        if (const auto* color = property.As<ObjectColorTypeProperty>()) return UpdateMaterial(color->Current);
}

void MaterialCustomizer::OnPropertyValueChanged(ObjectPropertyBase& property) {
    if (const auto* color = dynamic_cast<ObjectColorTypeProperty*>(&property)) UpdateMaterial(color->Current);
}

void MaterialCustomizer::UpdateMaterial(ColorType color) {
    const auto entry = std::ranges::find(_materialColorTypes, color, &MaterialColorType::Color);
    if (entry == _materialColorTypes.end()) return;
    // Stops at the shorter list: with three renderers and two materials, the third renderer keeps
    // what it has.
    for (size_t i = 0; i < _renderers.size() && i < entry->Materials.size(); ++i)
        _renderers[i]->SetSharedMaterial(entry->Materials[i]);
}
