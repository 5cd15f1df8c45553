/*
 * Both creation and Show check the mode, so calling Show outside the map editor leaves the button
 * hidden.
 */
#include "shell/screen/SaveButton.h"

#include "engine/core/TypeBuilder.h"
#include "shell/config/CurrentMapData.h"

DEFINE_TYPE(SaveButton) {}

void SaveButton::OnCreate() {
    if (CurrentMapData::MapModeType != MapModeType::MapEditor) Hide();
}

void SaveButton::Show() {
    if (CurrentMapData::MapModeType == MapModeType::MapEditor) Object().SetActive(true);
}
