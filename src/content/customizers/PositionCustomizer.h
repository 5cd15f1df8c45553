#pragma once

#include "content/customizers/CustomizerBase.h"

/// Moves one element along the axis that its property type names.
class PositionCustomizer : public CustomizerBase {
    DECLARE_TYPE(PositionCustomizer, CustomizerBase)

public:
    Ref<Transform> _targetTransform;
    ObjectPropertyType _objectPropertyType = ObjectPropertyType::None;

protected:
    void Initialize() override;
    void OnPropertyValueChanged(ObjectPropertyBase& property) override;

private:
    const ObjectFloatProperty* AsOwnProperty(const ObjectPropertyBase* property) const;
    void SetLocalPos(float value);
};
