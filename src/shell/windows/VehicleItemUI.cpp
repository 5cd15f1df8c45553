/*
 * Fills a vehicle's list item with its id and icon, and switches its selection marks on or off
 * together.
 */
#include "shell/windows/VehicleItemUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

DEFINE_TYPE(VehicleItemUI) { FIELDS(_icon, _selectedUI); }

void VehicleItemUI::Initialize(std::string id, std::shared_ptr<Sprite> icon) {
    Id = std::move(id);
    _icon->Sprite = std::move(icon);
}

void VehicleItemUI::ShowSelected(bool selected) {
    for (SceneObject* mark : _selectedUI) mark->SetActive(selected);
}
