/*
 * Brings a map scene up and takes it down again. On creation it puts the scene's own services into
 * the container, builds the two windows from them, sets up the save panel, loads the custom map if
 * one is chosen and finally starts the mode. The later steps look their services up in the
 * container, so registration has to come first. While the scene runs, each frame is passed on to
 * the input service. On destruction the temporary services are cleared, so they stay in the
 * container no longer than the scene lasts.
 */
#include "shell/session/EntryPointMap.h"

#include <fmt/core.h>

#include "content/inventory/InventoryWindow.h"
#include "content/placement/InventorySpawningService.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "shell/analytics/AM_Analytics.h"
#include "shell/assets/InventoryObjectsFactory.h"
#include "shell/config/CurrentMapData.h"
#include "shell/input/MobileInputService.h"
#include "shell/input/joystick/DynamicJoystick.h"
#include "shell/logging/LoggerHelper.h"
#include "shell/saving/MapLoader.h"
#include "shell/screen/MapMainUI.h"
#include "shell/screen/SaveMapPanel.h"
#include "shell/services/AllServices.h"
#include "shell/session/CustomMapOpener.h"
#include "shell/session/MapModeHandler.h"
#include "shell/startup/SceneLoader.h"
#include "shell/windows/Crosshair.h"
#include "shell/windows/VehicleSelectionWindow.h"

using Code::Helpers::LoggerHelper;
using Code::Infrastructure::ICoroutineRunner;
using Code::Infrastructure::SceneLoader;
using Code::Infrastructure::AssetManagement::IAssetProvider;
using Code::Logic::ILoadingCurtain;
using Code::Logic::PersistentData::IPersistentMapDataService;
using namespace Code::Infrastructure::Factory;
using namespace Code::Logic::Inventory;
using namespace Code::Logic::Vehicles;
using namespace Code::Services::Input;
using namespace Code::UI::Services::Factory;
using namespace Code::UI::Services::Windows;

DEFINE_TYPE(EntryPointMap) {
    FIELDS(_editModeCamera, _mapMainUI, _joystick, _saveMapPanel, _mapModeHandler, _inventoryWindowRoot,
           _vehicleSelectionWindowRoot);
}

// `_services` must be set before this is used, which is why `OnCreate` does that first.
template <class Service> Service& EntryPointMap::Single() const { return _services->Single<Service>(); }

void EntryPointMap::OnCreate() {
    _services = &Code::Services::AllServices::Container();
    _staticDataService = &Single<Code::Services::StaticData::IStaticDataService>();
    RegisterServices();
    CreateInventoryWindow();
    CreateVehicleSelectionWindow();
    // The inventory window took its crosshair and actions UI from `_mapMainUI` a moment ago, so
    // those two getters have to work before `Initialize`.
    _mapMainUI->Initialize();
    _saveMapPanel->Initialize(Single<IPersistentMapDataService>(), Single<IInventorySpawningService>());
    LoggerHelper::Log(fmt::format("[EntryPointMap] Map mode type: {}, custom map: {}",
                                  EnumName(CurrentMapData::MapModeType),
                                  LoggerHelper::Text(CurrentMapData::CustomMap)));
    // A map that does not read does not end the start-up: `LoadCustomMap` asks for the menu scene
    // and returns, and the mode is still started while that load is under way.
    if (CurrentMapData::CustomMap) LoadCustomMap();
    StartMode();
}

// The order matters where one service is built from another: the spawning service takes the
// objects factory from the container. The coroutine runner and the asset provider are not
// registered here, so they must already be in the container when the map scene is created.
void EntryPointMap::RegisterServices() {
    _services->RegisterTemporary<IInventoryObjectsFactory>(std::make_shared<InventoryObjectsFactory>());
    _services->RegisterTemporary<IInventorySpawningService>(std::make_shared<InventorySpawningService>(
        *_staticDataService, Single<IInventoryObjectsFactory>(), Single<ICoroutineRunner>()));
    _services->RegisterTemporary<IInputService>(std::make_shared<MobileInputService>(*_joystick));
    // Kept so that `OnFrame` can tick the service without looking it up every frame.
    _inputService = &Single<IInputService>();
    _services->RegisterTemporary<IMapUIFactory>(
        std::make_shared<MapUIFactory>(Single<IAssetProvider>(), *_staticDataService));
    _services->RegisterTemporary<IVehicleSpawner>(std::make_shared<VehicleSpawner>(*_staticDataService));
    _services->RegisterTemporary<IWindowsService>(std::make_shared<WindowsService>());
}

void EntryPointMap::CreateInventoryWindow() {
    auto& window = Single<IMapUIFactory>().CreateInventoryWindow(_inventoryWindowRoot);
    Single<IWindowsService>().AddWindow(window);
    // The window is used through two types: `AddWindow` takes it as the factory returns it, while
    // `Construct` belongs to the interface. A cast to a reference throws `std::bad_cast` when the
    // created window does not implement that interface, so a wrong prefab fails here and not
    // later.
    dynamic_cast<Code::UI::Windows::Inventory::IInventoryWindow&>(window).Construct(
        Single<IWindowsService>(), *_staticDataService, Single<IMapUIFactory>(), Single<ICoroutineRunner>(),
        _mapMainUI->Crosshair(), _mapMainUI->InventoryActionsUI(), Single<IInventorySpawningService>(),
        *_editModeCamera, *_mapModeHandler);
}

void EntryPointMap::CreateVehicleSelectionWindow() {
    auto& window = Single<IMapUIFactory>().CreateVehicleSelectionWindow(_vehicleSelectionWindowRoot);
    // Here the factory returns the type that has `Construct`, and it is `AddWindow` that needs the
    // cast to the window base.
    Single<IWindowsService>().AddWindow(dynamic_cast<Code::UI::Windows::WindowBase&>(window));
    window.Construct(Single<IWindowsService>(), *_staticDataService, Single<IMapUIFactory>(),
                     Single<IVehicleSpawner>());
}

// Gets the map's data in one of two ways and hands it to a loader. `TakeOpened` gives out the map
// only once, and only for the file that was opened last.
void EntryPointMap::LoadCustomMap() {
    using Code::Logic::Maps::CustomMapOpener;
    const std::string& file = CurrentMapData::CustomMapFile;
    std::optional<SavedMapData> map = CustomMapOpener::TakeOpened(file);
    // This scene was loaded without opening the map, so the file is read here, with the same care.
    if (!map) map = CustomMapOpener::Read(CurrentMapData::CustomMapName, file);
    if (!map) {
        // An empty map in its place would be saved over the file; the menu tells the player why it is back.
        Single<SceneLoader>().LoadBehind(Single<ILoadingCurtain>(), ConstantValues::MENU_SCENE, false);
        return;
    }
    // The name stored in the file replaces the one the map was chosen by. It has to be copied
    // before the map is moved into the loader below, and it relies on a map that was read having a
    // name.
    CurrentMapData::CustomMapName = *map->Name;
    _mapLoader = std::make_shared<Code::Logic::Maps::MapLoader>(
        Single<IPersistentMapDataService>(), Single<IInventorySpawningService>(), Single<ICoroutineRunner>());
    _mapLoader->LoadCustomMap(file, std::move(*map));
    _saveMapPanel->WaitForLoad(_mapLoader);
}

void EntryPointMap::StartMode() {
    // With no default case, a mode added to the enum starts nothing until it gets a case here.
    switch (CurrentMapData::MapModeType) {
    case MapModeType::Sandbox: return _mapModeHandler->InitSandboxModeAtStart();
    case MapModeType::MapEditor: return _mapModeHandler->InitMapEditorModeAtStart();
    case MapModeType::Scenarios: return _mapModeHandler->InitScenariosModeAtStart();
    case MapModeType::None: return;
    }
}

void EntryPointMap::OnFrame() {
    // Empty until `RegisterServices` has run.
    if (_inputService) _inputService->TickUpdate();
}

void EntryPointMap::OnDestroy() {
    // The loader was built on the spawning service, which is temporary, so this component lets go
    // of it before the services are cleared.
    _mapLoader.reset();
    AM_Analytics::OnModePlaytime(AM_Analytics::SelectedMenuTab,
                                 AM_Analytics::RoundTime(AM_Analytics::StartModeTime, float(Time::Real())));
    _services->ClearTemporaryServices();
}
