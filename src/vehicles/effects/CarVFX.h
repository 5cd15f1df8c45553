#pragma once

#include "vehicles/effects/VehicleVFX.h"

namespace Zelvan {

class CarController;

/// Adds a car's exhaust, its boost and backfire flames, and the smoke of a damaged engine.
class CarVFX : public VehicleVFX {
    DECLARE_TYPE(CarVFX, VehicleVFX)

public:
    std::vector<Ref<ParticleEmitter>> ExhaustParticles;
    std::vector<Ref<ParticleEmitter>> BackFireParticles;
    std::vector<Ref<ParticleEmitter>> BoostParticles;
    Ref<ParticleEmitter> EngineHealth75Particles;
    Ref<ParticleEmitter> EngineHealth50Particles;
    Ref<ParticleEmitter> EngineHealth25Particles;

    void Enable() { Object().SetActive(true); }
    void Disable() { Object().SetActive(false); }

    void OnChangeHealthEngine(float changeValue);
    void OnBackFire();
    void OnStartEngine(float startEngineDellay);

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine OnStartEngineRoutine(float delay);
    void ShowEngineSmoke(float health);

    Ref<CarController> Car;
};

} // namespace Zelvan
