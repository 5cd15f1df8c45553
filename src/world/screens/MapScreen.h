#pragma once

class MapMainUI;
class PropertiesPopup;
class SaveMapPanel;
class ScenarioPlayPanel;
class Transform;

/// The interface over a map, by the parts that the rest of the scene refers to.
struct MapScreen {
    MapMainUI* MainUI;
    SaveMapPanel* SavePanel;
    ScenarioPlayPanel* PlayPanel;
    PropertiesPopup* Properties;
    Transform* InventoryWindowRoot;
    Transform* VehicleWindowRoot;
};

MapScreen AddMapScreen();
