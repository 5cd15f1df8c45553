/*
 * Registers the game's scenes by name, along with its records, windows and tool templates, and can
 * prepare the state that a scene expects when it is opened directly. Layers are named and the
 * activator runs before anything is registered.
 */
#include "world/game/Game.h"

#include "engine/scene/Scenes.h"
#include "shell/analytics/AppMetricaActivator.h"
#include "shell/config/ConstantValues.h"
#include "shell/config/CurrentMapData.h"
#include "shell/config/LayersData.h"
#include "world/World.h"
#include "world/game/FirstScene.h"
#include "world/game/MenuScene.h"
#include "world/game/Records.h"
#include "world/game/ToolTemplates.h"
#include "world/maps/MapScene.h"
#include "world/screens/MapControls.h"
#include "world/screens/MenuScreen.h"
#include "world/screens/VehicleWindow.h"

void RegisterGame() {
    LayersData::NameLayers();
    AppMetricaActivator::Activate();

    Scenes::Register(FirstSceneName, BuildFirstScene);
    Scenes::Register(ConstantValues::MENU_SCENE, BuildMenuScene);
    // The builder keeps a reference to the map, so the entries of BaseMaps() must outlive the
    // registration.
    for (const BaseMap& map : BaseMaps()) Scenes::Register(EnumName(map.Type), [&map] { BuildMapScene(map); });

    RegisterRecords();
    RegisterMapButton();
    RegisterVehicleWindow();
    RegisterCrosshair();
    RegisterToolTemplates();
}

void PrepareGameScene(std::string_view name) {
    const std::optional<MapType> map = ParseEnum<MapType>(name);
    // A name that is neither a map nor the menu changes nothing.
    if (map || name == ConstantValues::MENU_SCENE) Scenes::Build(BuildFirstScene);
    if (!map) return;
    CurrentMapData::MapModeType = MapModeType::Sandbox;
    CurrentMapData::MapType = *map;
    CurrentMapData::CustomMap = false;
}
