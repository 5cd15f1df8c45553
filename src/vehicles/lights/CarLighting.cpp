/*
 * Sorts the lamps below a vehicle into groups and switches them by group. Brake lamps follow the
 * car's brake, checked every frame, and reverse lamps follow its gear event, while a routine
 * blinks the turn lamps. SetActive raises an event and passes the command on to
 * AdditionalLighting, so a coupled trailer shows the same. TakeUpLampsOf brings such a follower
 * into the leader's state, after which the passed commands keep the two alike.
 */
#include "vehicles/lights/CarLighting.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "vehicles/car/CarController.h"
#include "vehicles/lights/LightObject.h"

namespace Zelvan {

namespace {

void SwitchAll(const std::vector<Ref<LightObject>>& lights, bool value) {
    for (const Ref<LightObject>& light : lights)
        if (light) light->Switch(value);
}

} // namespace

DEFINE_TYPE(CarLighting) { FIELDS(TurnsSwitchHalfRepeatTime); }

void CarLighting::OnStart() {
    // The groups must be filled before the soft switches below are prepared from them.
    for (LightObject* light : GetComponentsInChildren<LightObject>()) LightsOf(light->CarLightType).push_back(light);
    SetCar(GetComponent<CarController>());
    for (const Lights* lights : {&MainLights, &ReverseLights, &BrakeLights, &LeftTurnLights, &RightTurnLights})
        InitSoftSwitches(*lights);
}

void CarLighting::OnFrame() {
    const bool brake = _Car && _Car->CurrentBrake > 0.f;
    // Acts only when the brake changes. A lighting without a car thus leaves alone the brake lamps
    // that its leader has set.
    if (std::exchange(InBrake, brake) != brake) SetActiveBrake(brake);
}

CarLighting::Lights& CarLighting::LightsOf(CarLightType type) {
    switch (type) {
    case CarLightType::Brake: return BrakeLights;
    case CarLightType::TurnLeft: return LeftTurnLights;
    case CarLightType::TurnRight: return RightTurnLights;
    case CarLightType::Reverse: return ReverseLights;
    default: return MainLights;
    }
}

void CarLighting::InitSoftSwitches(const Lights& lights) {
    for (const Ref<LightObject>& light : lights) light->TryInitSoftSwitch();
}

void CarLighting::SetCar(CarController* car) {
    if (_Car) {
        _Car->OnChangeGearAction.Unsubscribe(this, &CarLighting::OnChangeGear);
        // The old car's gear events no longer arrive, so nothing else would put out its reverse
        // lamps.
        SetActiveReverse(false);
    }
    _Car = car;
    if (_Car) _Car->OnChangeGearAction.Subscribe(this, &CarLighting::OnChangeGear);
}

void CarLighting::SetActive(CarLightType type, bool value) {
    SwitchAll(LightsOf(type), value);
    OnSetActiveLight.Raise(type, value);
    if (AdditionalLighting) AdditionalLighting->SetActive(type, value);
}

void CarLighting::SwitchMainLights() {
    if (MainLights.empty()) return;
    MainLightsIsOn = !MainLightsIsOn;
    SetActiveMainLights(MainLightsIsOn);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    // Stops the blinking but keeps CurrentTurnsState, which the next line needs to recognise a
    // repeated command.
    TurnsDisable();
    if (CurrentTurnsState == state) {
        ReportTurns(state, false);
        CurrentTurnsState = TurnsStates::Off;
    } else {
        CurrentTurnsState = state;
        // On an inactive object the state is recorded, but no routine starts.
        if (Object().ActiveInHierarchy())
            TurnsCotoutine = StartRoutine(DoTurnsEnable(state, true, TurnsSwitchHalfRepeatTime));
    }
    // Passes on the command, not the resulting state. As a repeat means off, both lightings must
    // hold the same state beforehand.
    if (AdditionalLighting) AdditionalLighting->TurnsEnable(state);
}

void CarLighting::TurnsDisable() {
    TurnsCotoutine.Stop();
    // ActiveTurns still holds the lamps of the stopped routine. This has to happen before
    // DoTurnsEnable refills the list, or a lamp could stay lit.
    SwitchAll(ActiveTurns, false);
}

void CarLighting::ReportTurns(TurnsStates state, bool value) {
    // Off stands for no lamp group, so there is nothing to report.
    if (state == TurnsStates::Off) return;
    OnSetActiveLight.Raise(state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, value);
}

void CarLighting::TakeUpLampsOf(const CarLighting& leader) {
    SetActiveMainLights(leader.MainLightsIsOn);
    SetActiveBrake(leader.InBrake);
    SetActiveReverse(leader._Car && leader._Car->CurrentGear() < 0);
    TurnsDisable();
    CurrentTurnsState = leader.CurrentTurnsState;
    if (CurrentTurnsState == TurnsStates::Off || !Object().ActiveInHierarchy()) return;
    // Joins the leader's current half: if it flips at 10.5 s and it is now 10.2 s, the first half
    // lasts 0.3 s. A flip time already past gives 0. Later halves use this lighting's own time, so
    // both need the same value to stay in step.
    const float firstHalf = Math::Max(leader.TurnsFlipAt - Time::Now(), 0.f);
    TurnsCotoutine = StartRoutine(DoTurnsEnable(CurrentTurnsState, leader.TurnsLit, firstHalf));
}

Routine CarLighting::DoTurnsEnable(TurnsStates state, bool lit, float firstHalf) {
    ActiveTurns.clear();
    if (state == TurnsStates::Left || state == TurnsStates::Alarm) ActiveTurns = LeftTurnLights;
    if (state == TurnsStates::Right || state == TurnsStates::Alarm)
        ActiveTurns.insert(ActiveTurns.end(), RightTurnLights.begin(), RightTurnLights.end());
    ReportTurns(state, true);
    // Only the first half has a special length; the step then restores the normal one and inverts
    // lit.
    for (float half = firstHalf;; half = TurnsSwitchHalfRepeatTime, lit = !lit) {
        SwitchAll(ActiveTurns, lit);
        TurnsLit = lit;
        // Recorded before waiting, so that a follower can join in the middle of a half.
        TurnsFlipAt = Time::Now() + half;
        co_await GameSeconds{half};
    }
}

} // namespace Zelvan
