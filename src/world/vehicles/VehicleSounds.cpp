/*
 * Builds the sound component of a vehicle together with its audio sources and synthesised clips. A
 * rig without an engine gets a VehicleSFX with road, impact and glass sounds; one with an engine
 * gets a CarSFX, which is filled with the same sounds first and then with those of its engine. The
 * sources hang on children of a "Sounds" object, and whether one starts by itself or begins silent
 * is decided here.
 */
#include "world/vehicles/VehicleSounds.h"

#include "engine/audio/AudioSource.h"
#include "vehicles/sound/CarSFX.h"
#include "world/sounds/EngineSounds.h"
#include "world/sounds/RoadSounds.h"
#include "world/vehicles/VehicleRig.h"

using namespace Zelvan;
using RoadSounds::Weight;

namespace {

constexpr float FullVolumeDistance = 7.f, Earshot = 220.f;        ///< Metres.
constexpr float LightImpactSpeed = 5.f, MediumImpactSpeed = 13.f; ///< Upper limits, in m/s.

// The source is fully spatial and waits to be started, unless the caller sets PlayOnEnable
// afterwards.
AudioSource& AddSource(SceneObject& parent, std::string name) {
    AudioSource& source = parent.CreateChild(std::move(name)).AddComponent<AudioSource>();
    source.PlayOnEnable = false;
    source.SpatialBlend = 1.f;
    source.MinDistance = FullVolumeDistance;
    source.MaxDistance = Earshot;
    return source;
}

// The default volume of 0 keeps a loop inaudible until something raises it, even once it is
// playing.
AudioSource& AddLoop(SceneObject& parent, std::string name, Synth::Clip clip, float volume = 0.f) {
    AudioSource& source = AddSource(parent, std::move(name));
    source.SetClip(std::move(clip));
    source.Loop = true;
    source.Volume = volume;
    return source;
}

void FitRoadSounds(VehicleSFX& sounds) {
    SceneObject& object = sounds.Object();
    sounds.OtherEffectsSource = &AddSource(object, "One-shots");
    sounds.LowSuspensionClip = RoadSounds::Knock(Weight::Light);
    sounds.MediumSuspensionClip = RoadSounds::Knock(Weight::Medium);
    sounds.HighSuspensionClip = RoadSounds::Knock(Weight::Heavy);

    sounds.WheelsEffectSourceRef = &AddLoop(object, "Tyres", RoadSounds::Rolling(GroundType::Asphalt));
    // Goes through the enum itself, so a newly added ground type gets its rolling and skidding
    // clips without a change here.
    for (const EnumEntry& entry : EnumEntries(GroundType{})) {
        const auto ground = GroundType(entry.Value);
        sounds.GroundSounds.push_back({ground, RoadSounds::Rolling(ground), RoadSounds::Skidding(ground)});
    }

    // The heavy clip covers what the two ranges below leave out: 3 m/s lies in the light range, 9
    // m/s in the medium one, and 20 m/s in neither.
    sounds.DefaultCollisionClip = RoadSounds::Impact(Weight::Heavy);
    sounds.CollisionEvents = {{RoadSounds::Impact(Weight::Light), Layers::All, 0.f, LightImpactSpeed},
                              {RoadSounds::Impact(Weight::Medium), Layers::All, LightImpactSpeed, MediumImpactSpeed}};
    sounds.DefaultFrictionClip = RoadSounds::Scrape();
    sounds.FrictionEffectSourceRef = &AddLoop(object, "Scraping", sounds.DefaultFrictionClip);

    sounds.EasyShardsClip = RoadSounds::Glass(Weight::Light);
    sounds.MediumShardsClip = RoadSounds::Glass(Weight::Medium);
    sounds.HardShardsClip = RoadSounds::Glass(Weight::Heavy);
}

void FitEngineSounds(CarSFX& sounds, EngineVoice voice) {
    using EngineSounds::Layer;
    SceneObject& object = sounds.Object();
    sounds.LowEngineClip = EngineSounds::Running(voice, Layer::Low);
    sounds.MediumEngineClip = EngineSounds::Running(voice, Layer::Medium);
    sounds.HighEngineClip = EngineSounds::Running(voice, Layer::High);
    sounds.MinEnginePitch = EngineSounds::IdlePitch;
    sounds.MaxEnginePitch = EngineSounds::RedlinePitch;
    // Unlike the other loops that play from the start, this one has full volume and is held back
    // by its pitch of 0. The pitch has to be raised before the engine can be heard.
    sounds.EngineSourceRef = &AddLoop(object, "Engine", sounds.LowEngineClip, 1.f);
    sounds.EngineSourceRef->PlayOnEnable = true;
    sounds.EngineSourceRef->Pitch = 0.f;
    sounds.StartEngineClip = EngineSounds::Starter();
    sounds.StopEngineClip = EngineSounds::Stall();
    sounds.BackFireClips = EngineSounds::Backfires();

    // Nothing starts the turbo's whine later: it plays all along, and only its volume changes.
    sounds.TurboSource = &AddLoop(object, "Turbo", EngineSounds::TurboWhine());
    sounds.TurboSource->PlayOnEnable = true;
    sounds.TurboBlowOffClip = EngineSounds::BlowOff();
    // Already at full volume but not playing, so it is heard as soon as it is started.
    sounds.BoostSource = &AddLoop(object, "Boost", EngineSounds::Boost(), 1.f);
    sounds.SpeedWindSource = &AddLoop(object, "Wind", RoadSounds::Wind());
    sounds.WindSoundMaxSpeed = 70.f;
}

} // namespace

void FitSounds(const VehicleRig& rig) {
    SceneObject& object = rig.Root->CreateChild("Sounds");
    // Returns early, so no engine source or clip is made for a vehicle without an engine.
    if (rig.Voice == EngineVoice::None) return FitRoadSounds(object.AddComponent<VehicleSFX>());
    CarSFX& sounds = object.AddComponent<CarSFX>();
    FitRoadSounds(sounds);
    FitEngineSounds(sounds, rig.Voice);
}
