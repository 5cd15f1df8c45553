/*
 * Gives a button its id and colour, and shows selection by switching a list of mark objects on and
 * off together.
 */
#include "content/popup/ColorPropertyButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

DEFINE_TYPE(ColorPropertyButton) { FIELDS(_colorImage, _selectedUI); }

void ColorPropertyButton::Initialize(std::string id, Color color) {
    Id = std::move(id);
    _colorImage->Color = color;
}

void ColorPropertyButton::Select() {
    for (const Ref<SceneObject>& mark : _selectedUI) mark->SetActive(true);
}

void ColorPropertyButton::Deselect() {
    for (const Ref<SceneObject>& mark : _selectedUI) mark->SetActive(false);
}
