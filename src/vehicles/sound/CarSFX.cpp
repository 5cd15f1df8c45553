/*
 * Turns the state of a car into sound. OnStart finds the car and subscribes the updates to the
 * inherited UpdateAction, leaving out those whose source cannot be used, while single sounds hang
 * on the car's own events. The engine has up to three layers, made once from EngineSourceRef,
 * which share one pitch and blend by revolutions. EngineSources and EngineSourcesRanges go
 * together: a layer's index picks both its source and its upper edge.
 */
#include "vehicles/sound/CarSFX.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"

namespace Zelvan {

namespace {

// How far outside its band an engine layer is still heard, as shares of the range of revolutions.
constexpr float LayerFadeIn = 0.2f, LayerFadeOut = 0.3f;
// A blow-off needs CurrentTurbo above the first value and, outside a gear change, an acceleration
// below the second.
constexpr float BlowOffFromTurbo = 0.2f, BlowOffBelowThrottle = 0.2f;

} // namespace

DEFINE_TYPE(CarSFX) {
    FIELDS(EngineSourceRef, StartEngineClip, StopEngineClip, LowEngineClip, MediumEngineClip, HighEngineClip,
           MinEnginePitch, MaxEnginePitch, TurboSource, TurboBlowOffClip, MaxBlowOffVolume, MinTimeBetweenBlowOffSounds,
           MaxTurboVolume, MinTurboPith, MaxTurboPith, BoostSource, BackFireClips, SpeedWindSource, WindSoundStartSpeed,
           WindSoundMaxSpeed, WindSoundStartPitch, WindSoundMaxPitch);
}

void CarSFX::OnStart() {
    // The base call sets Vehicle, from which Car is cast, so it has to come first.
    VehicleSFX::OnStart();
    Car = Vehicle.As<CarController>();
    if (!Car) {
        Log::Error("[{}] CarSFX without CarController in parent", Object().Name);
        return SetEnabled(false);
    }
    StartOptionalSound(BoostSource, Car->Engine.EnableBoost, &CarSFX::UpdateBoost);
    StartOptionalSound(TurboSource, Car->Engine.EnableTurbo, &CarSFX::UpdateTurbo);
    Car->BackFireAction.Subscribe(this, &CarSFX::OnBackFire);
    Car->OnStartEngineAction.Subscribe(this, &CarSFX::StartEngine);
    Car->OnStopEngineAction.Subscribe(this, &CarSFX::StopEngine);
    if (IsUsable(EngineSourceRef)) {
        CreateEngineSources();
        UpdateAction.Subscribe(this, &CarSFX::UpdateEngine);
    }
    if (IsUsable(SpeedWindSource)) UpdateAction.Subscribe(this, &CarSFX::UpdateWindEffect);
}

void CarSFX::StartOptionalSound(AudioSource* source, bool fitted, void (CarSFX::*update)()) {
    // The source of a part that is not fitted may already be playing, so it is stopped.
    if (fitted && IsUsable(source)) UpdateAction.Subscribe(this, update);
    else if (source) source->Stop();
}

void CarSFX::CreateEngineSources() {
    std::vector<Clip> clips{LowEngineClip, MediumEngineClip, HighEngineClip};
    // Missing clips drop out and the others keep their order from low to high. The edges then
    // depend only on the count: low and high alone get 0.3 and 1, and a single clip keeps the
    // default edge of 1.
    std::erase(clips, nullptr);
    if (clips.size() == 3) EngineSourcesRanges = {0.3f, 0.6f, 1.f};
    if (clips.size() == 2) EngineSourcesRanges = {0.3f, 1.f};
    if (!Car->EngineIsOn) EngineSourceRef->Pitch = 0.f;

    for (const Clip& clip : clips) {
        AudioSource* source = EngineSourceRef;
        // The model serves as the layer whose clip it already holds, and the other layers are
        // copies of it.
        if (clip == source->Clip()) {
            source->GetTransform().SetAsLastSibling();
        } else {
            source = &Instantiate(*source, source->GetTransform().Parent());
            source->SetClip(clip);
            source->Play();
        }
        source->Object().Name = fmt::format("Engine source ({})", EngineSources.size());
        EngineSources.push_back(source);
    }
    // Without layers the model itself is the engine's sound.
    if (!clips.empty() && std::ranges::count(EngineSources, EngineSourceRef) == 0) Destroy(&EngineSourceRef->Object());
}

void CarSFX::UpdateEngine() {
    if (Car->EngineIsOn) FollowRunningEngine();
    else FollowStoppedEngine();
}

void CarSFX::FollowRunningEngine() {
    // Between 1000 and 7000 revolutions, 4000 give a share of 0.5 and, with the default limits, a
    // pitch of 1.
    const float revolutions = Math::InverseLerp(Car->MinRPM(), Car->MaxRPM(), Car->EngineRPM);
    const float pitch = Math::Lerp(MinEnginePitch, MaxEnginePitch, revolutions);
    // Without layers the model carries the pitch alone and keeps its own volume.
    if (EngineSources.empty() && IsUsable(EngineSourceRef)) EngineSourceRef->Pitch = pitch;
    for (size_t layer = 0; layer < EngineSources.size(); ++layer) {
        AudioSource& source = *EngineSources[layer];
        source.Pitch = pitch;
        source.Volume = LayerVolume(layer, revolutions);
        SetPlaying(source, source.Volume > 0.f);
    }
}

// Inside a layer's band both terms are negative, so the clamp gives 1; outside it the volume falls
// in a straight line. With three layers at a share of 0.5, the low one has 1 - 0.2 / 0.3, about
// 0.33, the medium one 1, and the high one 1 - 0.1 / 0.2 = 0.5.
float CarSFX::LayerVolume(size_t layer, float revolutions) const {
    const float lower = layer == 0 ? 0.f : EngineSourcesRanges[layer - 1];
    const float upper = EngineSourcesRanges[layer];
    return Math::Clamp01(1.f - Math::Max((lower - revolutions) / LayerFadeIn, (revolutions - upper) / LayerFadeOut));
}

// Only the lowest layer follows the engine as it runs down. Its target is MinEnginePitch at MinRPM
// and 0 at standstill, and it moves there by at most 1 per second, which avoids a jump in pitch.
// The higher layers stop at once.
void CarSFX::FollowStoppedEngine() {
    const float pitch = MinEnginePitch * Math::InverseLerp(0.f, Car->MinRPM(), Car->EngineRPM);
    if (AudioSource* lowest = EngineSources.empty() ? EngineSourceRef : EngineSources.front())
        lowest->Pitch = Math::MoveTowards(lowest->Pitch, pitch, Time::Delta());
    for (size_t layer = 1; layer < EngineSources.size(); ++layer) {
        EngineSources[layer]->Pitch = pitch;
        SetPlaying(*EngineSources[layer], false);
    }
}

void CarSFX::UpdateTurbo() {
    if (!Car->Engine.EnableTurbo || !IsUsable(TurboSource)) return;
    TurboSource->Volume = Math::Clamp01(Car->CurrentTurbo) * MaxTurboVolume;
    TurboSource->Pitch = Math::Lerp(MinTurboPith, MaxTurboPith, Car->CurrentTurbo);

    // A gear change counts as a shut throttle, whatever the acceleration.
    const bool throttleShut = Car->CurrentAcceleration < BlowOffBelowThrottle || Car->InChangeGear();
    if (Car->CurrentTurbo > BlowOffFromTurbo && throttleShut &&
        Time::Real() - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        // With the default volume of 0.5, a CurrentTurbo of 0.8 plays at 0.4.
        PlayOnce(TurboBlowOffClip, MaxBlowOffVolume * Car->CurrentTurbo);
        LastBlowOffTime = Time::Real();
    }
}

void CarSFX::UpdateBoost() {
    if (Car->Engine.EnableBoost && IsUsable(BoostSource)) SetPlaying(*BoostSource, Car->InBoost);
}

void CarSFX::UpdateWindEffect() {
    if (!SpeedWindSource) return;
    // The mark is read on each update, because the player can enter or leave this car while it
    // drives.
    if (!Car->IsPlayerVehicle) return SetPlaying(*SpeedWindSource, false);
    // With the defaults, 60 m/s give a strength of 0.5 and a pitch of 0.95.
    const float strength = Math::InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, Car->CurrentSpeed);
    if (strength > 0.f) SetPlaying(*SpeedWindSource, true);
    SpeedWindSource->Volume = strength;
    SpeedWindSource->Pitch = Math::Lerp(WindSoundStartPitch, WindSoundMaxPitch, strength);
}

void CarSFX::OnBackFire() {
    // The test for an empty list comes first, as there would be no valid index to draw.
    if (!BackFireClips.empty()) PlayOnce(BackFireClips[size_t(Random::Range(0, int(BackFireClips.size())))]);
}

} // namespace Zelvan
