/*
 * Adds engine effects to the wheel and collision effects of its base: exhaust and boost are
 * emitted frame by frame from the car's state, while smoke, backfire and the starting puffs answer
 * the car's events. These effects need the Car found in OnCreate; without one the component
 * disables itself.
 */
#include "vehicles/effects/CarVFX.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/DamageableObject.h"

namespace Zelvan {

namespace {

constexpr float MinLoadForExhaust = 0.1f;

void EmitFromEach(const std::vector<Ref<ParticleEmitter>>& emitters) {
    for (const Ref<ParticleEmitter>& emitter : emitters)
        if (emitter) emitter->Emit();
}

void Show(ParticleEmitter* smoke, bool shown) {
    if (smoke) smoke->Object().SetActive(shown);
}

} // namespace

DEFINE_TYPE(CarVFX) {
    FIELDS(ExhaustParticles, BackFireParticles, BoostParticles, EngineHealth75Particles, EngineHealth50Particles,
           EngineHealth25Particles);
}

void CarVFX::OnCreate() {
    VehicleVFX::OnCreate();
    Car = Vehicle.As<CarController>();
    if (!Car) return DisableForLackOfVehicle();

    // Full health matches no band, so this hides all the engine smoke until the first change.
    ShowEngineSmoke(1.f);
    if (Car->EngineDamageableObject)
        Car->EngineDamageableObject->OnChangeHealthAction.Subscribe(this, &CarVFX::OnChangeHealthEngine);
    Car->BackFireAction.Subscribe(this, &CarVFX::OnBackFire);
    Car->OnStartEngineAction.Subscribe(this, &CarVFX::OnStartEngine);
}

void CarVFX::OnFrame() {
    VehicleVFX::OnFrame();
    if (!Car) return;
    if (Car->EngineLoad >= MinLoadForExhaust) EmitFromEach(ExhaustParticles);
    if (Car->InBoost && Car->CurrentAcceleration > 0.f) EmitFromEach(BoostParticles);
}

void CarVFX::OnChangeHealthEngine(float) { ShowEngineSmoke(Car->EngineDamageableObject->HealthPercent); }

// At 0.6 only the 75 smoke shows, at 0.4 the 50, and at 0.2 the 50 and the 25 together.
void CarVFX::ShowEngineSmoke(float health) {
    Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
    Show(EngineHealth50Particles, health <= 0.5f);
    Show(EngineHealth25Particles, health <= 0.25f);
}

void CarVFX::OnBackFire() { EmitFromEach(BackFireParticles); }

void CarVFX::OnStartEngine(float startEngineDellay) {
    if (!ExhaustParticles.empty() && Object().ActiveInHierarchy())
        StartRoutine(OnStartEngineRoutine(startEngineDellay));
}

// Waits through the first half and smokes through the second: a delay of 2 s gives 1 s of quiet,
// then 1 s of exhaust in each frame.
Routine CarVFX::OnStartEngineRoutine(float delay) {
    co_await GameSeconds{delay / 2};
    for (float left = delay / 2; left > 0.f; left -= Time::Delta()) {
        EmitFromEach(ExhaustParticles);
        co_await NextFrame{};
    }
}

} // namespace Zelvan
