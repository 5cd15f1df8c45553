/*
 * Declares the map screen's factory as an interface and its one implementation here. Callers ask
 * for finished windows, items or a crosshair and get back references or lists, without touching
 * templates or asset paths. The implementation draws on an asset provider and a static data
 * service, both handed over at construction.
 */
#pragma once

#include "shell/assets/AssetProvider.h"
#include "shell/config/StaticDataService.h"
#include "shell/windows/SelectableItemUI.h"

namespace Code::UI::Elements {
// Declared only, since the factory merely returns references to it; code that calls its methods
// must include its header.
class ICrosshair;
}
namespace Code::UI::VehicleSelection {
class IVehicleSelectionWindow;
}

namespace Code::UI::Services::Factory {

/// Makes the map screen's windows and their items from templates.
class IMapUIFactory : public Code::Services::IService {
public:
    // The parent is the transform under which the new window is placed.
    virtual UI::Windows::WindowBase& CreateInventoryWindow(Transform* parent) = 0;
    virtual Selection::SelectableItems CreateInventoryItems(UI::Windows::Inventory::InventoryObjectType tab,
                                                            Transform* parent) = 0;
    virtual Selection::SelectableItems CreateVehicleSelectionItems(const std::vector<VehicleData>& vehicles,
                                                                   Transform* parent) = 0;
    virtual VehicleSelection::IVehicleSelectionWindow& CreateVehicleSelectionWindow(Transform* parent) = 0;
    virtual Elements::ICrosshair& CreateCrosshair() = 0;
};

class MapUIFactory : public Tracked, public IMapUIFactory {
public:
    // Takes references, so a factory cannot be made without both services. They must outlive it,
    // or at least its last call.
    MapUIFactory(Infrastructure::AssetManagement::IAssetProvider& assets,
                 Code::Services::StaticData::IStaticDataService& staticData)
        : _assets(&assets), _staticData(&staticData) {}

    UI::Windows::WindowBase& CreateInventoryWindow(Transform* parent) override;
    Selection::SelectableItems CreateInventoryItems(UI::Windows::Inventory::InventoryObjectType tab,
                                                    Transform* parent) override;
    Selection::SelectableItems CreateVehicleSelectionItems(const std::vector<VehicleData>& vehicles,
                                                           Transform* parent) override;
    VehicleSelection::IVehicleSelectionWindow& CreateVehicleSelectionWindow(Transform* parent) override;
    Elements::ICrosshair& CreateCrosshair() override;

private:
    // Kept out of the interface: callers get a method for each window, not a choice of id.
    UI::Windows::WindowBase& CreateWindow(Windows::WindowId id, Transform* parent);

    Ref<Infrastructure::AssetManagement::IAssetProvider> _assets;
    Ref<Code::Services::StaticData::IStaticDataService> _staticData;
};

} // namespace Code::UI::Services::Factory
