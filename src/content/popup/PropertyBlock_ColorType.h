/*
 * Declares the block that edits a colour property through a group of buttons in which the selector
 * tracks the chosen one. Initialize prepares all the state that later clicks use.
 */
#pragma once

#include "content/popup/PropertyBlockUI_Base.h"
#include "shell/windows/SelectorUI.h"

namespace Code::Infrastructure::AssetManagement {
class IAssetProvider;
}

/// A row of colour buttons. Opening it already stores the current colour with the object.
class PropertyBlock_ColorType : public PropertyBlockUI_Base {
    DECLARE_TYPE(PropertyBlock_ColorType, PropertyBlockUI_Base)

public:
    Ref<Transform> _buttonsRoot;

    void Initialize(ICustomizableBuilding& building, ObjectPropertyBase& property) override;

private:
    void CreateColorButton(ColorType color);
    void OnSelectedColor(const std::string& id, ColorType color);

    Code::UI::Selection::SelectorUI _selectorUI;
    Ref<Code::Infrastructure::AssetManagement::IAssetProvider> _assetProvider;
    // Gathered while the buttons are created, then given to the selector together.
    Code::UI::Selection::SelectableItems _buttons;
    // Set before the first button exists, as each click writes through it.
    Ref<ObjectColorTypeProperty> _colorTypeProperty;
};
