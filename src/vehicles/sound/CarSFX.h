#pragma once

#include "vehicles/sound/VehicleSFX.h"

namespace Zelvan {

class CarController;

/// Adds a car's layered engine, its turbo, boost and backfires, and the wind.
class CarSFX : public VehicleSFX {
    DECLARE_TYPE(CarSFX, VehicleSFX)

public:
    Ref<AudioSource> EngineSourceRef;
    Clip StartEngineClip, StopEngineClip;
    Clip LowEngineClip, MediumEngineClip, HighEngineClip;
    float MinEnginePitch = 0.5f;
    float MaxEnginePitch = 1.5f;

    Ref<AudioSource> TurboSource;
    Clip TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1.f; ///< Real seconds.
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f;
    float MaxTurboPith = 1.5f;

    Ref<AudioSource> BoostSource;
    std::vector<Clip> BackFireClips;

    Ref<AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20.f; ///< m/s.
    float WindSoundMaxSpeed = 100.f;  ///< m/s.
    float WindSoundStartPitch = 0.4f;
    float WindSoundMaxPitch = 1.5f;

    void StartEngine(float /*delay*/) { PlayOnce(StartEngineClip); }
    void StopEngine() { PlayOnce(StopEngineClip); }
    void OnBackFire();

    void Enable() { Object().SetActive(true); }
    void Disable() { Object().SetActive(false); }

    void OnStart() override;

private:
    void StartOptionalSound(AudioSource* source, bool fitted, void (CarSFX::*update)());
    void CreateEngineSources();
    void UpdateEngine();
    void FollowRunningEngine();
    void FollowStoppedEngine();
    float LayerVolume(size_t layer, float revolutions) const;
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWindEffect();

    Ref<CarController> Car;
    double LastBlowOffTime = 0.0;
    /// The upper edge of each layer's band, as a share of the range of revolutions.
    std::vector<float> EngineSourcesRanges{1.f};
    std::vector<Ref<AudioSource>> EngineSources;
};

} // namespace Zelvan
