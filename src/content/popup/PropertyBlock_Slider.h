#pragma once

#include "content/popup/PropertyBlockUI_Base.h"

class Slider;

class PropertyBlock_Slider : public PropertyBlockUI_Base {
    DECLARE_TYPE(PropertyBlock_Slider, PropertyBlockUI_Base)

public:
    Ref<Slider> _slider;

    void Initialize(ICustomizableBuilding& building, ObjectPropertyBase& property) override;
    /// The template binds the slider to this.
    void ChangeCurrentFloat(float value);
    std::string GetTitleValue(float value) const;

private:
    Ref<ObjectFloatProperty> _objectProperty;
    bool _initialized = false; ///< Until then, the slider's events come from setting it up.
};
