/*
 * Builds a map's menu button by instantiating its prefab and then giving it the scene loader and
 * loading curtain that this factory holds.
 */
#include "shell/menu/MenuUIFactory.h"

#include "shell/assets/AssetPath.h"

namespace Code::UI::Services::Factory {

Menu::MapButton& MenuUIFactory::CreateMapButton(const MapData& map, Transform* parent, bool customMap) {
    SceneObject& object = _assets->Instantiate(Infrastructure::AssetManagement::AssetPath::MenuMapButtonPath, parent);
    // The prefab must carry a MapButton, since the component is used directly.
    auto& button = *object.GetComponent<Menu::MapButton>();
    button.Initialize(*_sceneLoader, *_loadingCurtain, map, customMap);
    return button;
}

} // namespace Code::UI::Services::Factory
