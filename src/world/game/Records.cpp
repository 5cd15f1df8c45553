/*
 * Supplies the data records for windows, vehicles and maps that the static data service looks up
 * by path. RegisterRecords hands over the functions and does not call them itself; when one runs,
 * it goes through its catalogue and loads templates or renders pictures for the entries.
 */
#include "world/game/Records.h"

#include "engine/scene/Resources.h"
#include "shell/config/ConstantValues.h"
#include "shell/config/StaticDataService.h"
#include "shell/windows/WindowBase.h"
#include "world/inventory/BuildingScreens.h"
#include "world/kit/Portraits.h"
#include "world/maps/MapScene.h"
#include "world/screens/VehicleWindow.h"
#include "world/vehicles/Vehicles.h"

using Code::Services::StaticData::StaticDataService;

namespace {

constexpr ConstantValues::PixelSize VehicleIconSize{560, 350};

std::shared_ptr<Asset> WindowsRecord() {
    auto record = std::make_shared<Code::StaticData::Windows::WindowStaticData>();
    for (const char* path : {InventoryWindowPath, VehicleWindowPath}) {
        // Dereferenced unchecked below, so both window templates must be registered before the
        // record is built.
        auto* window = Resources::LoadTemplate<Code::UI::Windows::WindowBase>(path);
        record->Configs.push_back({window->Id(), window});
    }
    return record;
}

std::shared_ptr<Asset> VehiclesRecord() {
    auto record = std::make_shared<VehiclesStaticData>();
    for (const VehicleEntry& vehicle : VehicleCatalogue()) {
        SceneObject* model = Resources::LoadTemplate(VehicleTemplatePath(vehicle.Id));
        // The record keeps the template itself, and the icon is a portrait of that same template.
        record->VehicleData.push_back({std::string(vehicle.Id), std::string(vehicle.Name), model,
                                       Portraits::OfTemplate(*model, VehicleIconSize.Width, VehicleIconSize.Height)});
    }
    return record;
}

std::shared_ptr<Sprite> PreviewOf(const BaseMap& map) {
    // Builds the map's real ground below a root given by the portrait code, and the layout that
    // comes back tells where to look from and at. Preview and map therefore share one source.
    const auto build = [&map](SceneObject& root) {
        const MapLayout layout = map.BuildGround(root);
        return Portraits::Viewpoint{layout.PreviewEye, layout.PreviewTarget};
    };
    const auto [width, height] = ConstantValues::MAP_PREVIEW_SIZE;
    return Portraits::OfLandscape(build, width, height);
}

std::shared_ptr<Asset> MapsRecord() {
    auto record = std::make_shared<MapsStaticData>();
    for (const BaseMap& map : BaseMaps())
        record->Maps.push_back({map.Name, EnumName(map.Type), map.Type, PreviewOf(map)});
    return record;
}

} // namespace

void RegisterRecords() {
    Resources::RegisterAsset(StaticDataService::StaticDataWindowPath, WindowsRecord);
    Resources::RegisterAsset(StaticDataService::StaticDataVehiclesPath, VehiclesRecord);
    Resources::RegisterAsset(StaticDataService::StaticDataMapsPath, MapsRecord);
}
