#pragma once

#include "content/objects/InventoryObject.h"
#include "content/properties/ObjectProperties.h"

class ICustomizableBuilding {
public:
    virtual ~ICustomizableBuilding() = default;

    Event<ObjectPropertyBase&> PropertyValueChanged;

    virtual const std::vector<Ref<ObjectPropertyBase>>& CustomizableProperties() = 0;
    /// For whoever has just written the property's `Current`.
    virtual void OnPropertyValueChanged(ObjectPropertyBase& property) = 0;
};

/// A placed object with properties: it saves their changes, applies saved values, and announces both.
class CustomizableBuilding : public Code::Logic::Buildings::Building, public ICustomizableBuilding {
    DECLARE_TYPE(CustomizableBuilding, Code::Logic::Buildings::Building)

public:
    const std::vector<Ref<ObjectPropertyBase>>& CustomizableProperties() override;
    void SetCustomizableProperties();
    void OnPropertyValueChanged(ObjectPropertyBase& property) override;
    void InvokePropertyValueChanged(ObjectPropertyBase& property) { PropertyValueChanged.Raise(property); }

    void OnCreate() override;

protected:
    void UpdateLoadedProperties() override;

private:
    std::vector<Ref<ObjectPropertyBase>> _customizableProperties;
};
