#include "shell/menu/EntryPointMenu.h"

#include "engine/core/TypeBuilder.h"
#include "shell/menu/MenuTab.h"
#include "shell/menu/MenuTabsHandler.h"
#include "shell/services/AllServices.h"

using namespace Code::Infrastructure;

DEFINE_TYPE(EntryPointMenu) { FIELDS(_menuTabsHandler); }

void EntryPointMenu::OnCreate() {
    const auto& services = Code::Services::AllServices::Container();
    auto& sceneLoader = services.Single<SceneLoader>();
    auto& curtain = services.Single<Code::Logic::ILoadingCurtain>();
    auto& savedMaps = services.Single<Code::Logic::PersistentData::IPersistentMapDataService>();
    savedMaps.LoadAllSavedMapsData();

    Code::UI::Services::Factory::MenuUIFactory factory(services.Single<AssetManagement::IAssetProvider>(), sceneLoader,
                                                       curtain);
    _menuTabsHandler->Initialize(
        {factory, savedMaps, services.Single<Code::Services::StaticData::IStaticDataService>()});
}
