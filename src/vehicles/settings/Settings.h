#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"

class Camera;

namespace Zelvan {

class GroundDetection;
class PlayerController;
class VehicleController;

enum class MeasurementSystem { KM, Mile };

/// Factors from metres per second.
struct C {
    static constexpr float MPHMult = 2.236936f;
    static constexpr float KPHMult = 3.6f;
};

/// A layer number, 0 to 31.
struct Layer {
    int value = 0;

    operator int() const { return value; }
};

/// Names a scene.
struct SceneField {
    std::shared_ptr<Asset> SceneAsset;
    std::string SceneName;

    operator const std::string&() const { return SceneName; }
};

struct GameSettings : Asset {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection; ///< Of the trigger box by which AI drivers see a vehicle.
    std::vector<Ref<VehicleController>> AvailableVehicles;

    bool IsMobilePlatform() const;
};

/// The templates that vehicles and players are made from.
struct ResourcesSettings : Asset {
    Ref<PlayerController> PlayerControllerTemplate;
    Ref<PlayerController> PlayerControllerTemplate_ForMobile;
    Ref<Camera> KorrimMainCamera;
    Ref<GroundDetection> DefaultGroundDetection;
};

struct Settings : Asset {
    static constexpr const char* ResourcePath = "Settings";

    std::shared_ptr<Zelvan::GameSettings> GameSettings = std::make_shared<Zelvan::GameSettings>();
    std::shared_ptr<Zelvan::ResourcesSettings> ResourcesSettings = std::make_shared<Zelvan::ResourcesSettings>();
};

/// The way to the settings asset, which is loaded on first use. These throw when there is none.
class B {
public:
    static Zelvan::Settings& Settings();
    static Zelvan::GameSettings& GameSettings() { return *Settings().GameSettings; }
    static Zelvan::ResourcesSettings& ResourcesSettings() { return *Settings().ResourcesSettings; }
};

} // namespace Zelvan
