/*
 * Declares the module that turns a building's property list into a set of blocks. Set fills the
 * references and creates the blocks, and Remove takes down both the blocks and the module.
 */
#pragma once

#include "content/popup/PropertiesModule.h"
#include "content/popup/PropertyBlockUI_Base.h"

namespace Code::Infrastructure::AssetManagement {
class IAssetProvider;
}

/// One block for each editable property. The blocks stand beside the module, not below it.
class PropertiesModule_CustomizableObject : public PropertiesModule {
    DECLARE_TYPE(PropertiesModule_CustomizableObject, PropertiesModule)

public:
    // True from ElementPos_X through RotationSpeed, which are also the types that load as floats.
    static bool IsSliderUI(ObjectPropertyType type) { return IsFloatProperty(type); }

    void Set(SceneObject& target) override;
    void Remove() override;

private:
    void SetupPropertiesUI();
    void CreatePropertyBlockUI(ObjectPropertyBase& property, ICustomizableBuilding& building);

    Ref<ICustomizableBuilding> _customizableObject;
    Ref<Code::Infrastructure::AssetManagement::IAssetProvider> _assetProvider;
    // The one record here of which sibling blocks belong to this module.
    std::vector<Ref<PropertyBlockUI_Base>> _propertyBlocks;
};
