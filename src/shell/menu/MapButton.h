#pragma once

#include "engine/scene/Component.h"
#include "shell/config/MapsStaticData.h"
#include "shell/startup/SceneLoader.h"

class Button;
class Image;
class Text;

namespace Code::UI::Menu {

/// One map in a menu tab. A click opens it in the mode of the tab that is shown.
class MapButton : public Component {
    DECLARE_TYPE(MapButton, Component)

public:
    Ref<Button> _button;
    std::vector<Ref<Text>> _mapNameText;
    Ref<Image> _mapPreview;

    void Initialize(Infrastructure::SceneLoader& sceneLoader, Logic::ILoadingCurtain& loadingCurtain,
                    const MapData& map, bool customMap);

private:
    void OnClick();

    std::string _mapName;
    std::string _mapFile;
    std::string _sceneName;
    MapType _mapType = MapType::None;
    Ref<Infrastructure::SceneLoader> _sceneLoader;
    Ref<Logic::ILoadingCurtain> _loadingCurtain;
    bool _customMap = false;
};

} // namespace Code::UI::Menu
