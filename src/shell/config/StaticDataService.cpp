/*
 * Loads the game's content records from resources and hands them out. Load reads everything at
 * once, but a missing inventory, vehicle or map record is reported only when its getter is called,
 * through Required. Window configs are indexed by id instead, and a missing one gives null.
 */
#include "shell/config/StaticDataService.h"

#include <stdexcept>

#include "engine/scene/Resources.h"

namespace Code::Services::StaticData {
namespace {

template <class Record> const Record& Required(const std::shared_ptr<Record>& record, const std::string& path) {
    if (!record) throw std::runtime_error("The record \"" + path + "\" is missing.");
    return *record;
}

} // namespace

const Code::StaticData::InventoryStaticData& StaticDataService::InventoryStaticData() const {
    return Required(_inventory, StaticDataInventoryPath);
}

const ::VehiclesStaticData& StaticDataService::VehiclesStaticData() const {
    return Required(_vehicles, StaticDataVehiclesPath);
}

const ::MapsStaticData& StaticDataService::MapsStaticData() const { return Required(_maps, StaticDataMapsPath); }

void StaticDataService::Load() {
    LoadWindowConfigs();
    _inventory = Resources::Load<Code::StaticData::InventoryStaticData>(StaticDataInventoryPath);
    _vehicles = Resources::Load<::VehiclesStaticData>(StaticDataVehiclesPath);
    _maps = Resources::Load<::MapsStaticData>(StaticDataMapsPath);
}

void StaticDataService::LoadWindowConfigs() {
    // Clearing first lets Load run again without its old entries counting as duplicates.
    _windowConfigs.clear();
    const auto windows = Resources::Load<Code::StaticData::Windows::WindowStaticData>(StaticDataWindowPath);
    // Without the window record the index stays empty, and ForWindow returns null for every id.
    if (!windows) return;
    // emplace refuses an id that is already present, which is how a duplicate is detected. The
    // configs are copied, so the index does not depend on the loaded record.
    for (const WindowConfig& config : windows->Configs)
        if (!_windowConfigs.emplace(config.WindowId, config).second)
            throw std::runtime_error("Two window configs have the id " + EnumName(config.WindowId) + ".");
}

const StaticDataService::WindowConfig* StaticDataService::ForWindow(WindowId id) const {
    const auto found = _windowConfigs.find(id);
    return found == _windowConfigs.end() ? nullptr : &found->second;
}

} // namespace Code::Services::StaticData
