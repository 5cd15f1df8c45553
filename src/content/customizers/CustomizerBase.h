#pragma once

#include "content/properties/CustomizableBuilding.h"

/// Makes the properties of the building beside it show, first the template's values and then every change.
class CustomizerBase : public Component {
    DECLARE_TYPE(CustomizerBase, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Initialize();
    virtual void OnPropertyValueChanged(ObjectPropertyBase&) {}

    Ref<ICustomizableBuilding> _customizableBuilding;
};
