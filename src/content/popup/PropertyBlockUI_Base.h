#pragma once

#include "content/properties/CustomizableBuilding.h"

class Text;

/// The part of the popup that edits one property.
class PropertyBlockUI_Base : public Component {
    DECLARE_TYPE(PropertyBlockUI_Base, Component)

public:
    Ref<Text> _titleText;

    virtual void Initialize(ICustomizableBuilding&, ObjectPropertyBase&) {}
    void Remove();

protected:
    Ref<ICustomizableBuilding> _customizableObject;
};
