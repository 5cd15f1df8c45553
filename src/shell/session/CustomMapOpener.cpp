#include "shell/session/CustomMapOpener.h"

#include "shell/config/CurrentMapData.h"
#include "shell/saving/PersistentMapDataService.h"
#include "shell/services/AllServices.h"
#include "shell/startup/SceneLoader.h"

namespace Code::Logic::Maps {

bool CustomMapOpener::Open(const std::string& name, const std::string& file) {
    std::optional<SavedMapData> map = Read(name, file);
    if (!map) return false;
    CurrentMapData::MapType = map->MapType;
    CurrentMapData::CustomMap = true;
    CurrentMapData::CustomMapName = *map->Name;
    CurrentMapData::CustomMapFile = _openedFile = file;
    _opened = std::move(map);
    const auto& services = Services::AllServices::Container();
    // Also when it is the scene that is open, as for a restart.
    services.Single<Infrastructure::SceneLoader>().LoadBehind(services.Single<ILoadingCurtain>(),
                                                              EnumName(CurrentMapData::MapType), true);
    return true;
}

std::optional<SavedMapData> CustomMapOpener::Read(const std::string& name, const std::string& file) {
    auto& maps = Services::AllServices::Container().Single<PersistentData::IPersistentMapDataService>();
    // A save under way, which the scene's end would finish anyway, may be writing this very file, as when the player
    // saves and at once restarts.
    maps.FinishSaving();
    std::optional<SavedMapData> map = maps.LoadMapData(file);
    if (!map) {
        _refused = name;
        Refused.Raise(name);
    }
    return map;
}

std::optional<SavedMapData> CustomMapOpener::TakeOpened(const std::string& file) {
    if (file != _openedFile) return std::nullopt;
    return std::exchange(_opened, std::nullopt);
}

std::optional<std::string> CustomMapOpener::TakeRefused() { return std::exchange(_refused, std::nullopt); }

} // namespace Code::Logic::Maps
