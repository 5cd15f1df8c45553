#pragma once

#include "vehicles/settings/Singleton.h"

class Text;

namespace Zelvan {

class CarController;
class InitializePlayer;
class VehicleController;

/// The scene's manager of the player's car: it picks or makes the car, binds the player object to it, and swaps it.
class GameController : public Singleton<GameController> {
    DECLARE_TYPE(GameController, SingletonBase)

public:
    Ref<Text> TimeScaleText;                    ///< Optional.
    std::vector<Ref<Transform>> StartPositions; ///< Left empty, the objects tagged "Respawn".
    std::vector<Ref<CarController>> AllCars;
    bool m_SplitScreen = false;

    Ref<InitializePlayer> Player1, Player2;
    Ref<CarController> PlayerCar1, PlayerCar2;
    std::vector<Ref<VehicleController>> AllVehicles;

    static bool SplitScreen();

    /// The vehicle takes the place of the player's car. The caller then initialises and activates it.
    void OnSpawnedNewVehicle(VehicleController* vehicle);
    void SetNextCar();
    void ChangeTimeScale(float delta);
    void RestartScene();

    void OnStart() override { DefaultInit(); }

private:
    void DefaultInit();
    void CollectVehicles();
    void CreateCar();
    void UpdateSelectedCars();
    static InitializePlayer* UpdateSelectedCar(InitializePlayer* player, CarController* car);
    void TakeListenerOffCar();
    /// The label shows only while the time scale is not 1.
    void ShowTimeScale();
};

} // namespace Zelvan
