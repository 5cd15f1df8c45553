#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic::Maps {
class IMapLoader;
}
namespace Code::Services {
class AllServices;
}
namespace Code::Services::Input {
class IInputService;
}
namespace Code::Services::StaticData {
class IStaticDataService;
}
class Camera;
class DynamicJoystick;
class MapMainUI;
class MapModeHandler;
class SaveMapPanel;

/// A map scene's composition root: it registers the map's services, builds its windows, loads a custom map's objects
/// and starts the mode that the menu chose.
class EntryPointMap : public Component {
    DECLARE_TYPE(EntryPointMap, Component)

public:
    Ref<Camera> _editModeCamera;
    Ref<MapMainUI> _mapMainUI;
    Ref<DynamicJoystick> _joystick;
    Ref<SaveMapPanel> _saveMapPanel;
    Ref<MapModeHandler> _mapModeHandler;
    Ref<Transform> _inventoryWindowRoot;
    Ref<Transform> _vehicleSelectionWindowRoot;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    template <class Service> Service& Single() const;
    void RegisterServices();
    void CreateInventoryWindow();
    void CreateVehicleSelectionWindow();
    void LoadCustomMap();
    void StartMode();

    Ref<Code::Services::AllServices> _services;
    Ref<Code::Services::Input::IInputService> _inputService;
    Ref<Code::Services::StaticData::IStaticDataService> _staticDataService;
    std::shared_ptr<Code::Logic::Maps::IMapLoader> _mapLoader;
};
