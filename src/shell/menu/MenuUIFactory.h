/*
 * Separates the making of map buttons from the tabs that list them: they need only the interface,
 * while the concrete factory holds the services that each button is initialized with.
 */
#pragma once

#include "shell/assets/AssetProvider.h"
#include "shell/menu/MapButton.h"

namespace Code::UI::Services::Factory {

class IMenuUIFactory {
public:
    virtual ~IMenuUIFactory() = default;
    virtual Menu::MapButton& CreateMapButton(const MapData& map, Transform* parent, bool customMap) = 0;
};

class MenuUIFactory : public IMenuUIFactory {
public:
    // Keeps references to the three services for every later button, so callers of CreateMapButton
    // supply only what differs between buttons.
    MenuUIFactory(Infrastructure::AssetManagement::IAssetProvider& assets, Infrastructure::SceneLoader& sceneLoader,
                  Logic::ILoadingCurtain& loadingCurtain)
        : _assets(&assets), _loadingCurtain(&loadingCurtain), _sceneLoader(&sceneLoader) {}

    Menu::MapButton& CreateMapButton(const MapData& map, Transform* parent, bool customMap) override;

private:
    Ref<Infrastructure::AssetManagement::IAssetProvider> _assets;
    Ref<Logic::ILoadingCurtain> _loadingCurtain;
    Ref<Infrastructure::SceneLoader> _sceneLoader;
};

} // namespace Code::UI::Services::Factory
