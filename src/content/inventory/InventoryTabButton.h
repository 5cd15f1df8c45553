/*
 * Declares a tab button and the small interface through which it is bound and recoloured. The
 * button carries the tab it stands for, which InventoryWindow reads to choose the cells to show.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "shell/config/InventoryObjectType.h"

class Button;
class Image;

class IInventoryTabButton {
public:
    virtual ~IInventoryTabButton() = default;
    virtual void InitializeButton(std::function<void()> onClick) = 0;
    virtual void OnDeselected() = 0;
    virtual void OnSelected() = 0;
};

class InventoryTabButton : public Component, public IInventoryTabButton {
    DECLARE_TYPE(InventoryTabButton, Component)

public:
    Code::UI::Windows::Inventory::InventoryObjectType InventoryObjectType{};
    Ref<Transform> IndicatorRoot;
    Ref<Button> _button;
    Ref<Image> _bg, _icon;
    Color _bgSelectedColor, _bgDefaultColor, _iconSelectedColor, _iconDefaultColor;

    void InitializeButton(std::function<void()> onClick) override;
    void OnDeselected() override;
    void OnSelected() override;
    /* InventoryWindow uses this for tabs that the current map mode does not offer. */
    void Hide() { Object().SetActive(false); }
};
