#pragma once

#include "content/selection/Singleton.h"
#include "shell/config/MapType.h"

namespace Code::Logic::Inventory {
class IInventorySpawningService;
}
namespace Code::UI::Services::Windows {
class IWindowsService;
}
namespace Quorvex::Vircom {
class Vire;
}
class IObjectActivator;
class InteractableLooseObject;
class MapMainUI;
class PropertiesPopup;
class ScenarioPlayPanel;

/// Shows the editing elements that a mode needs, and plays and stops a scenario.
class Scenarions : public Singleton<Scenarions> {
    DECLARE_TYPE(Scenarions, Component)

public:
    Ref<MapMainUI> _mapMainUI;
    Ref<ScenarioPlayPanel> _scenarioPlayPanel;
    Ref<PropertiesPopup> _propertiesPopup;
    Ref<Quorvex::Vircom::Vire> _vire;

    bool IsPlaying = false;
    /// False also in a scene without a scenario controller.
    static bool IsAnyPlaying() { return Instance() && Instance()->IsPlaying; }

    void Initialize(MapModeType mode);
    /// The bots start at once, and the activators one frame later.
    void PlayScenario();
    void StopScenario();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ElementsSetup(MapModeType mode);
    void OnInventoryWindowOpened();
    void OnInventoryWindowClosed();
    void StartPlayScenarioRoutine();
    void StopPlayScenarioRoutine() { _startScenarioRoutine.Stop(); }
    Routine PlayScenarioRoutine();
    void ActivateCars();
    void ActivateCustomizableObjects();
    /// The crates, barrels and cones of the map.
    std::vector<InteractableLooseObject*> LooseItems() const;

    Ref<Code::Logic::Inventory::IInventorySpawningService> _inventorySpawningService;
    Ref<Code::UI::Services::Windows::IWindowsService> _windowsService;
    RoutineHandle _startScenarioRoutine;
    std::vector<Ref<IObjectActivator>> _objectActivators;
};
