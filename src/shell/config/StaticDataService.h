/*
 * Declares access to the game's fixed content, as an interface and the service behind it. The
 * service loads in its constructor, so a constructed one can be queried at once. Records are
 * shared with the resource system and returned by reference, while window configs live in the
 * service's own map.
 */
#pragma once

#include <map>

#include "shell/config/InventoryStaticData.h"
#include "shell/config/MapsStaticData.h"
#include "shell/config/VehiclesStaticData.h"
#include "shell/config/WindowStaticData.h"
#include "shell/services/IService.h"

namespace Code::Services::StaticData {

/// The game's fixed content. Asking for a record that the resources lack throws.
class IStaticDataService : public IService {
public:
    using WindowId = UI::Services::Windows::WindowId;
    using WindowConfig = Code::StaticData::Windows::WindowConfig;

    // The return types are spelled out in full because the methods bear the same names as the
    // types.
    virtual const Code::StaticData::InventoryStaticData& InventoryStaticData() const = 0;
    virtual const ::VehiclesStaticData& VehiclesStaticData() const = 0;
    virtual const ::MapsStaticData& MapsStaticData() const = 0;
    // Replaces what was loaded before, so fetch references and window configs again afterwards.
    virtual void Load() = 0;
    /// Null when there is none.
    virtual const WindowConfig* ForWindow(WindowId id) const = 0;
};

class StaticDataService : public Tracked, public IStaticDataService {
public:
    static constexpr const char* StaticDataWindowPath = "StaticData/UI/WindowStaticData";
    static constexpr const char* StaticDataInventoryPath = "StaticData/InventoryData";
    static constexpr const char* StaticDataVehiclesPath = "StaticData/VehiclesData";
    static constexpr const char* StaticDataMapsPath = "StaticData/MapsData";

    // Two window configs with one id make this throw, and no service is created.
    StaticDataService() { Load(); }

    const Code::StaticData::InventoryStaticData& InventoryStaticData() const override;
    const ::VehiclesStaticData& VehiclesStaticData() const override;
    const ::MapsStaticData& MapsStaticData() const override;
    // Being final, it cannot be overridden in a derived class, whose version the constructor's
    // call would not reach.
    void Load() final;
    const WindowConfig* ForWindow(WindowId id) const override;

private:
    void LoadWindowConfigs();

    std::map<WindowId, WindowConfig> _windowConfigs;
    // These three stay null when the resource is absent; the getters check for that.
    std::shared_ptr<Code::StaticData::InventoryStaticData> _inventory;
    std::shared_ptr<::VehiclesStaticData> _vehicles;
    std::shared_ptr<::MapsStaticData> _maps;
};

} // namespace Code::Services::StaticData
