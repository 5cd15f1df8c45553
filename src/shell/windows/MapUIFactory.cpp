/*
 * Builds the map screen's interface from two sources. Windows come from templates that the static
 * data holds by id, while list items and the crosshair are instantiated from asset paths. The item
 * methods also fill each new item from its data record and return the items in the order of the
 * data, ready for a selector.
 */
#include "shell/windows/MapUIFactory.h"

#include <stdexcept>

#include "content/inventory/InventoryItemUI.h"
#include "shell/assets/AssetPath.h"
#include "shell/windows/Crosshair.h"
#include "shell/windows/VehicleItemUI.h"
#include "shell/windows/VehicleSelectionWindow.h"

namespace Code::UI::Services::Factory {

namespace AssetPath = Infrastructure::AssetManagement::AssetPath;
using namespace UI::Windows::Inventory;

// Shared by both window methods. An id without a template throws, so callers never have to test
// for a missing window.
UI::Windows::WindowBase& MapUIFactory::CreateWindow(Windows::WindowId id, Transform* parent) {
    const auto* config = _staticData->ForWindow(id);
    if (!config) throw std::runtime_error("There is no template for the window " + EnumName(id) + ".");
    return Instantiate(*config->Template, parent);
}

UI::Windows::WindowBase& MapUIFactory::CreateInventoryWindow(Transform* parent) {
    return CreateWindow(Windows::WindowId::Inventory, parent);
}

Selection::SelectableItems MapUIFactory::CreateInventoryItems(InventoryObjectType tab, Transform* parent) {
    // Each cell starts with no adverts counted towards its cost.
    constexpr int advertsWatched = 0;
    Selection::SelectableItems cells;
    for (const auto& item : _staticData->InventoryStaticData().GetInventoryDataForType(tab)) {
        auto* cell = _assets->Instantiate(AssetPath::InventoryItemUIPath, parent).GetComponent<InventoryItemUI>();
        cell->Initialize(item.ID, item.Icon, item.RewardedAdCost, advertsWatched);
        cells.push_back(cell);
    }
    return cells;
}

Selection::SelectableItems MapUIFactory::CreateVehicleSelectionItems(const std::vector<VehicleData>& vehicles,
                                                                     Transform* parent) {
    Selection::SelectableItems items;
    for (const VehicleData& vehicle : vehicles) {
        // The prefab must carry a VehicleItemUI, as the result is used at once.
        auto* item = _assets->Instantiate(AssetPath::VehicleItemPath, parent).GetComponent<VehicleItemUI>();
        item->Initialize(vehicle.ID, vehicle.Icon);
        items.push_back(item);
    }
    return items;
}

VehicleSelection::IVehicleSelectionWindow& MapUIFactory::CreateVehicleSelectionWindow(Transform* parent) {
    // The window base and this interface are unrelated types, so the cast is made at run time. A
    // template whose window lacks the interface raises std::bad_cast.
    return dynamic_cast<VehicleSelection::IVehicleSelectionWindow&>(
        CreateWindow(Windows::WindowId::VehiclesSelection, parent));
}

Elements::ICrosshair& MapUIFactory::CreateCrosshair() {
    // Looked up by interface, so callers depend only on Hide and Show.
    return *_assets->Instantiate(AssetPath::CrosshairPath).GetComponent<Elements::ICrosshair>();
}

} // namespace Code::UI::Services::Factory
