#include "shell/menu/MenuTab.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "shell/config/CurrentMapData.h"
#include "shell/saving/ImageConverter.h"

DEFINE_TYPE(MenuTab) { FIELDS(_tabType, _closeButton, _mapModeType, _mapsContainer, _lastElement); }

namespace {

MapData ListingOf(const SavedMapData& saved) {
    return {saved.Name.value_or(""), EnumName(saved.MapType), saved.MapType,
            ImageConverter::TextureStringToSprite(saved.PreviewImage.value_or(""))};
}

} // namespace

void MenuTab::Initialize(const MenuServices& services, std::function<void()> onCloseButtonClicked) {
    _mapButtons.clear();
    for (const MapData& map : services.StaticData.MapsStaticData().Maps)
        _mapButtons.push_back(&services.UIFactory.CreateMapButton(map, _mapsContainer, false));
    for (const SavedMapData& saved : services.SavedMaps.SavedMapsData())
        _mapButtons.push_back(&services.UIFactory.CreateMapButton(ListingOf(saved), _mapsContainer, true));
    if (_lastElement) _lastElement->SetAsLastSibling();
    _closeButton->OnClick.Subscribe(this, std::move(onCloseButtonClicked));
}

void MenuTab::Show() {
    CurrentMapData::MapModeType = _mapModeType;
    Object().SetActive(true);
}
