#pragma once

#include "engine/core/Event.h"
#include "vehicles/player/InitializePlayer.h"

namespace Zelvan {

/// The root of the player object. Binding it to a car binds its camera, input and dashboard too.
class PlayerController : public InitializePlayer {
    DECLARE_TYPE(PlayerController, InitializePlayer)

public:
    std::vector<Ref<InitializePlayer>> InitializeObjects;
    bool NeedAddAudiolistinerToCar = false;

    static inline Ref<PlayerController> Instance; ///< The one that woke last.
    bool CanExitFromCar = false;                  ///< Set once the player has entered a car on foot.
    Event<CarController*> OnExitAction;

    /// A new player object from this platform's template.
    static PlayerController& Create();
    static PlayerController* GetOrCreatePlayerController();

    /// When it fails, the player object destroys itself.
    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;
    void EnterInCar(CarController* car);
    void ExitFromCar();
    void SetWorldPos(const Transform& pose);

    void OnCreate() override { Instance = this; }
    void OnDestroy() override;
};

} // namespace Zelvan
