#include "shell/menu/EntryPointMenu.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "shell/config/StaticDataService.h"
#include "shell/menu/MenuTab.h"
#include "shell/menu/MenuTabsHandler.h"
#include "shell/menu/MenuUIFactory.h"
#include "shell/saving/ImageConverter.h"
#include "shell/saving/PersistentMapDataService.h"
#include "shell/services/AllServices.h"
#include "shell/session/CustomMapOpener.h"

using namespace Code::Infrastructure;
using Code::Logic::Maps::CustomMapOpener;
using Code::Logic::PersistentData::IPersistentMapDataService;
using Code::Services::StaticData::IStaticDataService;

DEFINE_TYPE(EntryPointMenu) { FIELDS(_menuTabsHandler); }

namespace {

// The saved maps are read from the folder anew.
MapListing ListMaps() {
    const auto& services = Code::Services::AllServices::Container();
    auto& savedMaps = services.Single<IPersistentMapDataService>();
    savedMaps.LoadAllSavedMapsData();
    MapListing listing{.BuiltIn = services.Single<IStaticDataService>().MapsStaticData().Maps};
    for (size_t i = 0; i < savedMaps.SavedMapsData().size(); ++i) {
        const SavedMapData& map = savedMaps.SavedMapsData()[i];
        listing.Saved.push_back({map.Name.value_or(""), EnumName(map.MapType), map.MapType,
                                 ImageConverter::TextureStringToSprite(map.PreviewImage.value_or("")),
                                 savedMaps.SavedMapFiles()[i]});
    }
    return listing;
}

} // namespace

void EntryPointMenu::OnCreate() {
    // Slow motion belongs to the map it was set in; a restart keeps it, but the menu and the next map start afresh.
    Time::SetScale(1.f);
    const auto& services = Code::Services::AllServices::Container();
    auto& sceneLoader = services.Single<SceneLoader>();
    auto& curtain = services.Single<Code::Logic::ILoadingCurtain>();
    _factory = std::make_unique<Code::UI::Services::Factory::MenuUIFactory>(
        services.Single<AssetManagement::IAssetProvider>(), sceneLoader, curtain);
    _menuTabsHandler->Initialize(*_factory, ListMaps());

    CustomMapOpener::Refused.Subscribe(this, &EntryPointMenu::OnMapNotOpened);
    // A map that was to open from a map scene, as for a restart.
    if (const auto refused = CustomMapOpener::TakeRefused()) _menuTabsHandler->TellMapNotOpened(*refused);
}

// Its tile showed what the file held when the menu listed it; the list now shows what the folder holds.
void EntryPointMenu::OnMapNotOpened(const std::string& name) {
    CustomMapOpener::TakeRefused();
    _menuTabsHandler->ShowMaps(*_factory, ListMaps());
    _menuTabsHandler->TellMapNotOpened(name);
}
