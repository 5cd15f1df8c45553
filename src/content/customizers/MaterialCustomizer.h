#pragma once

#include "content/customizers/CustomizerBase.h"

class Material;
class Renderer;

struct MaterialColorType {
    std::vector<std::shared_ptr<Material>> Materials; ///< One for each renderer of the customizer.
    ColorType Color = ColorType::None;
};

/// Swaps each renderer's first material by the colour property. A colour without materials changes nothing.
class MaterialCustomizer : public CustomizerBase {
    DECLARE_TYPE(MaterialCustomizer, CustomizerBase)

public:
    ObjectPropertyType _objectPropertyType = ObjectPropertyType::ColorType;
    std::vector<MaterialColorType> _materialColorTypes;
    std::vector<Ref<Renderer>> _renderers;

protected:
    void Initialize() override;
    void OnPropertyValueChanged(ObjectPropertyBase& property) override;

private:
    void UpdateMaterial(ColorType color);
};
