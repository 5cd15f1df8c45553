#pragma once

#include "shell/windows/SelectableItemUI.h"

class Image;
class Sprite;

/// One vehicle in the vehicle window's list.
class VehicleItemUI : public Code::UI::Selection::SelectableItemUI {
    DECLARE_TYPE(VehicleItemUI, SelectableItemUI)

public:
    Ref<Image> _icon;
    std::vector<Ref<SceneObject>> _selectedUI; ///< Shown while it is selected.

    Image& Icon() const { return *_icon; }
    void Initialize(std::string id, std::shared_ptr<Sprite> icon);
    void Select() override { ShowSelected(true); }
    void Deselect() override { ShowSelected(false); }

private:
    void ShowSelected(bool selected);
};
