/*
 * Shows one map's name and picture, and opens the map on a click. Initialize copies what the click
 * will need. The click reports and logs the choice; then a saved map goes to CustomMapOpener by
 * name and file, while a built-in one fills CurrentMapData and loads its scene behind the curtain.
 */
#include "shell/menu/MapButton.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/config/CurrentMapData.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/session/CustomMapOpener.h"

namespace Code::UI::Menu {

using Helpers::LoggerHelper;

DEFINE_TYPE(MapButton) { FIELDS(_button, _mapNameText, _mapPreview); }

void MapButton::Initialize(Infrastructure::SceneLoader& sceneLoader, Logic::ILoadingCurtain& loadingCurtain,
                           const MapData& map, bool customMap) {
    _sceneLoader = &sceneLoader;
    _loadingCurtain = &loadingCurtain;
    _mapType = map.MapType;
    _sceneName = map.SceneName;
    _customMap = customMap;
    _mapName = map.Name;
    _mapFile = map.File;
    for (Text* label : _mapNameText) label->Content = Utf8::ToUpper(_mapName);
    _mapPreview->Sprite = map.PreviewImage;
    // Without a picture the image is switched off.
    _mapPreview->SetEnabled(map.PreviewImage != nullptr);
    _button->OnClick.Subscribe(this, &MapButton::OnClick);
}

void MapButton::OnClick() {
    // Saved maps share one label, so the player's own map names are not passed on here.
    AM_Analytics::OnMenuClick(AM_Analytics::SelectedMenuTab, _customMap ? "UserCustomMap" : _mapName);
    AM_Analytics::StartModeTime = float(Time::Real());
    LoggerHelper::Log(fmt::format("Map Button '{}' clicked, CurrentMapData.CustomMap = {}", _mapName,
                                  LoggerHelper::Text(_customMap)));
    // The file may have changed since the menu listed it, so what it holds now is what opens, if anything.
    if (_customMap) {
        Logic::Maps::CustomMapOpener::Open(_mapName, _mapFile);
        return;
    }
    // Set before loading, so that they describe this map by the time its scene runs; the tab has
    // already set the mode.
    CurrentMapData::MapType = _mapType;
    CurrentMapData::CustomMap = false;
    _sceneLoader->LoadBehind(*_loadingCurtain, _sceneName, false);
}

} // namespace Code::UI::Menu
