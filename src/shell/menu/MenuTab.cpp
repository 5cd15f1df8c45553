/*
 * Fills a tab with a button for each map, built-in ones first and saved ones after. Initialize
 * builds the list and hooks up the close button; ShowMaps can run again to replace the buttons
 * when the listing changes.
 */
#include "shell/menu/MenuTab.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "shell/config/CurrentMapData.h"

DEFINE_TYPE(MenuTab) { FIELDS(_tabType, _closeButton, _mapModeType, _mapsContainer, _lastElement); }

void MenuTab::Initialize(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps,
                         std::function<void()> onCloseButtonClicked) {
    ShowMaps(factory, maps);
    // Kept out of ShowMaps, which would add another handler on each refresh.
    _closeButton->OnClick.Subscribe(this, std::move(onCloseButtonClicked));
}

void MenuTab::ShowMaps(Code::UI::Services::Factory::IMenuUIFactory& factory, const MapListing& maps) {
    for (const auto& button : _mapButtons) {
        if (!button) continue;
        // Out of the layout at once; the object itself goes at the end of the frame.
        button->Object().SetActive(false);
        Destroy(&button->Object());
    }
    _mapButtons.clear();
    for (const MapData& map : maps.BuiltIn) _mapButtons.push_back(&factory.CreateMapButton(map, _mapsContainer, false));
    for (const MapData& map : maps.Saved) _mapButtons.push_back(&factory.CreateMapButton(map, _mapsContainer, true));
    if (_lastElement) _lastElement->SetAsLastSibling();
}

void MenuTab::Show() {
    // The map buttons do not choose a mode themselves, so the tab sets it before one can be
    // clicked.
    CurrentMapData::MapModeType = _mapModeType;
    Object().SetActive(true);
}
