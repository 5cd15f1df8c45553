/*
 * Ties the active state of listed scene objects to a bool property, using the lookup and
 * subscription of `CustomizerBase`.
 */
#pragma once

#include "content/customizers/CustomizerBase.h"

/// Shows or hides elements by a switch.
class EnableElementsCustomizer : public CustomizerBase {
    DECLARE_TYPE(EnableElementsCustomizer, CustomizerBase)

public:
    std::vector<Ref<SceneObject>> _elements;

protected:
    void Initialize() override;
    void OnPropertyValueChanged(ObjectPropertyBase& property) override;

private:
    void SetEnabledElements(bool on);
};
