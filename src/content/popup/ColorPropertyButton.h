/*
 * Declares a selectable button whose image carries a colour and whose marks are active from Select
 * until Deselect.
 */
#pragma once

#include "engine/math/Color.h"
#include "shell/windows/SelectableItemUI.h"

class Image;

class ColorPropertyButton : public Code::UI::Selection::SelectableItemUI {
    DECLARE_TYPE(ColorPropertyButton, Code::UI::Selection::SelectableItemUI)

public:
    Ref<Image> _colorImage;
    std::vector<Ref<SceneObject>> _selectedUI;

    void Initialize(std::string id, Color color);
    void Select() override;
    void Deselect() override;
};
