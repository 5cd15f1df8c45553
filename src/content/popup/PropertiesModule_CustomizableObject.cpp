/*
 * Builds the popup's editing blocks for a customizable object. Set fetches the asset provider and
 * the building, then walks the building's properties and creates a slider or colour block for each
 * supported type. Each block edits its property directly, and the module keeps the blocks just to
 * remove them.
 */
#include "content/popup/PropertiesModule_CustomizableObject.h"

#include "content/popup/PopupParts.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "shell/assets/AssetPath.h"
#include "shell/assets/AssetProvider.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/services/AllServices.h"

using namespace Code::Infrastructure::AssetManagement;

DEFINE_TYPE(PropertiesModule_CustomizableObject) {}

void PropertiesModule_CustomizableObject::Set(SceneObject& target) {
    PropertiesModule::Set(target);
    _assetProvider = &Code::Services::AllServices::Container().Single<IAssetProvider>();
    _customizableObject = target.GetComponent<ICustomizableBuilding>();
    SetupPropertiesUI();
}

void PropertiesModule_CustomizableObject::Remove() {
    // The blocks hang under the module's parent, so destroying the module's own object would leave
    // them on screen.
    for (const Ref<PropertyBlockUI_Base>& block : _propertyBlocks) block->Remove();
    PopupParts::Discard(*this);
}

void PropertiesModule_CustomizableObject::SetupPropertiesUI() {
    for (const Ref<ObjectPropertyBase>& property : _customizableObject->CustomizableProperties())
        CreatePropertyBlockUI(*property, *_customizableObject);
}

void PropertiesModule_CustomizableObject::CreatePropertyBlockUI(ObjectPropertyBase& property,
                                                                ICustomizableBuilding& building) {
    const ObjectPropertyType type = property.ObjectPropertyType;
    if (IsSliderUI(type)) Code::Helpers::LoggerHelper::Log("Create SliderUI for " + EnumName(type));
    else if (type != ObjectPropertyType::ColorType) return;

    // The suffix picks the template: ActivationDelay ends in "Slider", a colour property in
    // "ColorType".
    const std::string path = std::string(AssetPath::PropertyBlock_Path) + (IsSliderUI(type) ? "Slider" : "ColorType");
    const Ref block = _assetProvider->Instantiate(path, GetTransform().Parent()).GetComponent<PropertyBlockUI_Base>();
    // Recorded before Initialize, so that Remove knows the block from the moment it exists.
    _propertyBlocks.push_back(block);
    block->Initialize(building, property);
}
