#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "vehicles/lights/CarLightType.h"

namespace Zelvan {

class CarController;
class LightObject;

/// Switches the lamps below it: by command, with the brake and the gear, and blinking. It sits on the vehicle's root.
class CarLighting : public Component {
    DECLARE_TYPE(CarLighting, Component)

public:
    float TurnsSwitchHalfRepeatTime = 0.5f; ///< Seconds on, and as many off.

    Event<CarLightType, bool> OnSetActiveLight;
    /// Repeats every command: a trailer's lighting.
    Ref<CarLighting> AdditionalLighting;

    CarController* Car() const { return _Car; }
    void SetCar(CarController* car);
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }

    void SetActiveMainLights(bool value) { SetActive(CarLightType::Main, value); }
    void SetActiveBrake(bool value) { SetActive(CarLightType::Brake, value); }
    void SetActiveReverse(bool value) { SetActive(CarLightType::Reverse, value); }
    void SwitchMainLights();
    void SwithOffAllLights();

    /// Shows what `leader` shows, blinking in step with it: a trailer that is coupled takes up its car's lamps.
    void TakeUpLampsOf(const CarLighting& leader);
    /// The same command a second time ends the blinking.
    void TurnsEnable(TurnsStates state);
    void TurnsDisable();
    TurnsStates TurnsState() const { return CurrentTurnsState; }

    void OnStart() override;
    void OnFrame() override;

private:
    using Lights = std::vector<Ref<LightObject>>;

    Lights& LightsOf(CarLightType type);
    static void InitSoftSwitches(const Lights& lights);
    void SetActive(CarLightType type, bool value);
    void ReportTurns(TurnsStates state, bool value);
    /// `firstHalf` seconds of `lit` come first, so that a blinking under way can be joined.
    Routine DoTurnsEnable(TurnsStates state, bool lit, float firstHalf);

    Lights MainLights, LeftTurnLights, RightTurnLights, BrakeLights, ReverseLights;
    Ref<CarController> _Car;
    bool InBrake = false;
    bool MainLightsIsOn = false;
    RoutineHandle TurnsCotoutine;
    Lights ActiveTurns;
    TurnsStates CurrentTurnsState = TurnsStates::Off;
    bool TurnsLit = false;   ///< Whether the blinking lamps are lit in this half.
    float TurnsFlipAt = 0.f; ///< Game time at which they change next.
};

} // namespace Zelvan
