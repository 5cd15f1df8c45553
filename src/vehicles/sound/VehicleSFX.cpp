/*
 * Makes the sounds that vehicles share: suspension knocks, tyres, impacts, scraping and breaking
 * glass. OnStart finds the vehicle and subscribes the impact, tyre and scraping handlers, each
 * only if its audio source can be used. Tyres and scrapes hold lasting sources, copied from a
 * model source when first needed and kept in GroundSounds and FrictionSounds; contacts feed these
 * entries, and the updates set volume and pitch from them. Knocks and impacts are single sounds
 * that PlayOnce sends to OtherEffectsSource.
 */
#include "vehicles/sound/VehicleSFX.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/effects/Scraping.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {

namespace {

constexpr float FullVolumeSpeed = 30.f; ///< m/s.
constexpr float SettlingSeconds = 0.5f; ///< Vehicles drop onto their springs when a scene begins.
constexpr float KnockForcePerMetre = 10.f;
constexpr float KnockBaseVolume = 0.4f;
// At a slip of 0.9 the skid clip takes over. Its volume is the slip less 0.5, so it starts out
// aiming at 0.4.
constexpr float SkidFromSlip = 0.9f, SilentSlip = 0.5f;
constexpr float TyreFadeRate = 10.f; ///< Per second.
constexpr float MinTyrePitch = 0.7f, MaxTyrePitch = 1.2f;
constexpr float SilentVolume = 1e-4f;
constexpr float MinScrapePitch = 0.4f, MaxScrapePitch = 1.2f;
constexpr float MaxMagnitudeDivider = 40.f;
constexpr double SecondsBetweenShards = 0.5;

// The first match in the list wins, so the order of the events matters. A range includes its lower
// edge but not its upper one: with 0 to 5 and 5 to 10, a magnitude of 5 belongs to the second.
// Null means that no event fits, and the callers then use their default clip.
const ColissionEvent* FindEvent(const std::vector<ColissionEvent>& events, float magnitude, int layer) {
    for (const ColissionEvent& event : events)
        if (Layers::Contains(event.CollisionMask, layer) && magnitude >= event.MinMagnitudeCollision &&
            magnitude < event.MaxMagnitudeCollision)
            return &event;
    return nullptr;
}

/// A silent source beside the model, which carries as far.
AudioSource& AddSourceLike(const AudioSource& model) {
    AudioSource& source = model.Object().AddComponent<AudioSource>();
    source.Volume = 0.f;
    source.Loop = model.Loop;
    source.PlayOnEnable = model.PlayOnEnable;
    source.SpatialBlend = model.SpatialBlend;
    source.MinDistance = model.MinDistance;
    source.MaxDistance = model.MaxDistance;
    return source;
}

} // namespace

DEFINE_TYPE(VehicleSFX) {
    FIELDS(LowSuspensionForce, LowSuspensionClip, MediumSuspensionForce, MediumSuspensionClip, HighSuspensionForce,
           HighSuspensionClip, MinTimeBetweenSuspensionSounds, WheelsEffectSourceRef, GroundSounds,
           MinTimeBetweenCollisions, DefaultMagnitudeDivider, DefaultCollisionClip, CollisionEvents,
           FrictionEffectSourceRef, PlayFrictionTime, DefaultFrictionClip, FrictionEvents, EasyShardsClip,
           MediumShardsClip, HardShardsClip, OtherEffectsSource);
}

void VehicleSFX::OnStart() {
    Vehicle = GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", Object().Name);
        return SetEnabled(false);
    }
    // A source that is missing or inactive at this moment leaves its group silent for good, since
    // nothing subscribes the group later.
    if (IsUsable(OtherEffectsSource)) Vehicle->CollisionAction.Subscribe(this, &VehicleSFX::PlayCollisionSound);
    if (IsUsable(WheelsEffectSourceRef)) StartWheelSounds();
    if (IsUsable(FrictionEffectSourceRef)) StartFrictionSounds();
}

// The sources may sit on objects that outlive this component, so they are stopped by hand.
void VehicleSFX::OnDestroy() {
    for (const GroundSound& sound : GroundSounds)
        if (sound.Source) sound.Source->Stop();
    for (const auto& [clip, sound] : FrictionSounds)
        if (sound.Source) sound.Source->Stop();
}

bool VehicleSFX::IsUsable(const AudioSource* source) { return source && source->Object().ActiveInHierarchy(); }

// Acts only on a change, so the updates can call it every time without starting a running clip
// afresh.
void VehicleSFX::SetPlaying(AudioSource& source, bool playing) {
    if (playing == source.IsPlaying()) return;
    if (playing) source.Play();
    else source.Stop();
}

void VehicleSFX::PlayOnce(const Clip& clip, float volume) {
    // The clamp lets callers pass a raw strength that goes above 1.
    if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, Math::Clamp01(volume));
}

// At 15 m/s the share is 0.5, and from 30 m/s on it stays at 1.
float VehicleSFX::SpeedShare() const { return Math::Clamp01(Vehicle->CurrentSpeed / FullVolumeSpeed); }

void VehicleSFX::OnPhysicsStep() {
    const float now = Scenes::SecondsSinceLoad();
    if (!Vehicle || now < SettlingSeconds) return;
    const float force = StrongestSuspensionForce();
    const auto fits = [force](float threshold, const Clip& clip) { return force >= threshold && clip; };
    // Levels are tried from the highest down. One without a clip falls through to the next, so a
    // hard knock is still heard when only the low clip is set.
    const Clip knock = fits(HighSuspensionForce, HighSuspensionClip)       ? HighSuspensionClip
                       : fits(MediumSuspensionForce, MediumSuspensionClip) ? MediumSuspensionClip
                       : fits(LowSuspensionForce, LowSuspensionClip)       ? LowSuspensionClip
                                                                           : nullptr;
    // The wait is counted for each clip, so a hard knock can follow a soft one at once.
    if (!knock || now - LastPlaySoundTime[knock] < MinTimeBetweenSuspensionSounds) return;
    // A force of 0.3 plays at 0.7, and from 0.6 on the volume is full.
    PlayOnce(knock, force + KnockBaseVolume);
    LastPlaySoundTime[knock] = now;
}

float VehicleSFX::StrongestSuspensionForce() const {
    const Wheel* strongest = nullptr;
    for (const Wheel* wheel : Vehicle->Wheels)
        if (wheel && !wheel->IsDead() && (!strongest || wheel->SuspensionPosDiff > strongest->SuspensionPosDiff))
            strongest = wheel;
    if (!strongest || !strongest->WheelCollider) return 0.f;
    // A difference of 0.1 with a suspension distance of 0.3 gives a force of 0.3.
    return strongest->SuspensionPosDiff * strongest->WheelCollider->Suspension.Distance * KnockForcePerMetre;
}

void VehicleSFX::StartWheelSounds() {
    AudioSource& source = *WheelsEffectSourceRef;
    source.Volume = 0.f;
    const auto owner = std::ranges::find(GroundSounds, source.Clip(), &GroundSound::IdleGroundClip);
    // Tested before the search result, because a missing clip would also match a ground sound that
    // has no idle clip.
    if (!source.Clip()) {
        source.Stop();
    } else if (owner != GroundSounds.end()) {
        // The model becomes the source of the sound whose clip it holds, so SoundFor adds no
        // second one for it.
        owner->Source = &source;
        WheelSounds[owner->GroundType] = size_t(owner - GroundSounds.begin());
    }
    UpdateAction.Subscribe(this, &VehicleSFX::UpdateWheels);
}

void VehicleSFX::UpdateWheels() {
    // The wheels are gathered first and the sounds updated afterwards, so wheels on the same
    // ground share one source. The greatest slip among them decides how it sounds.
    for (const Wheel* wheel : Vehicle->Wheels) {
        if (!wheel || wheel->IsDead() || !wheel->CurrentGroundConfig()) continue;
        if (GroundSound* sound = SoundFor(wheel->CurrentGroundConfig()->GroundType)) {
            ++sound->WheelsCount;
            sound->Slip = Math::Max(sound->Slip, wheel->SlipNormalized);
        }
    }
    // Sounds without a wheel are updated too, or they could not fade out once the vehicle leaves
    // their ground.
    for (GroundSound& sound : GroundSounds)
        if (sound.Source) UpdateGroundSound(sound, SpeedShare());
}

// A sound that stands in for several grounds keeps its one source: a second would leave the first playing for ever.
GroundSound* VehicleSFX::SoundFor(GroundType ground) {
    if (GroundSounds.empty() || !WheelsEffectSourceRef) return nullptr;
    if (!WheelSounds.Contains(ground)) {
        const auto own = std::ranges::find(GroundSounds, ground, &GroundSound::GroundType);
        // A ground without a sound of its own takes the first in the list. The index is stored, so
        // the search runs only once for each ground.
        WheelSounds[ground] = own == GroundSounds.end() ? 0 : size_t(own - GroundSounds.begin());
    }
    GroundSound& sound = GroundSounds.at(WheelSounds[ground]);
    if (!sound.Source) sound.Source = &AddSourceLike(*WheelsEffectSourceRef);
    return &sound;
}

void VehicleSFX::UpdateGroundSound(GroundSound& sound, float speedShare) {
    AudioSource& source = *sound.Source;
    const bool skidding = sound.Slip >= SkidFromSlip;
    const Clip& clip = skidding ? sound.SlipGroundClip : sound.IdleGroundClip;
    // When this state has no clip, the old one stays in place and fades out, as the target below
    // is then 0.
    if (clip) source.SetClip(clip);

    const bool silent = speedShare == 0.f || sound.WheelsCount == 0 || !clip;
    // Speed sets the volume of rolling. A skid goes by its slip alone, though at standstill it is
    // silent too.
    const float target = silent ? 0.f : skidding ? Math::Clamp01(sound.Slip - SilentSlip) : speedShare;
    // At 60 frames a second, each frame closes about a sixth of the gap.
    source.Volume = Math::Lerp(source.Volume, target, Time::Delta() * TyreFadeRate);
    source.Pitch = Math::Lerp(MinTyrePitch, MaxTyrePitch, source.Volume);
    // The fade can come near zero without reaching it, so a small threshold decides when the
    // source stops.
    SetPlaying(source, source.Volume > SilentVolume);
    // Both values are gathered anew by the next UpdateWheels; a slip left here would hold the
    // skid.
    sound.Slip = 0.f;
    sound.WheelsCount = 0;
}

void VehicleSFX::StartFrictionSounds() {
    // Entered under its own clip, the model is used again when a scrape picks that clip. It stays
    // stopped until then.
    FrictionSounds[FrictionEffectSourceRef->Clip()] = {FrictionEffectSourceRef, Time::Now()};
    FrictionEffectSourceRef->Stop();
    UpdateAction.Subscribe(this, &VehicleSFX::UpdateFrictions);
    Vehicle->CollisionStayAction.Subscribe(this, &VehicleSFX::PlayCollisionStayAction);
}

void VehicleSFX::UpdateFrictions() {
    for (const auto& [clip, sound] : FrictionSounds) {
        if (!sound.Source || !sound.Source->IsPlaying()) continue;
        // Each scraping contact renews LastFrictionTime, so the sound fades only after the last
        // one. With a PlayFrictionTime of 0.5 seconds, 0.25 seconds without contact leave half the
        // volume that the speed gives.
        const float elapsed = Time::Now() - sound.LastFrictionTime;
        if (elapsed > PlayFrictionTime) {
            sound.Source->Pitch = sound.Source->Volume = 0.f;
            sound.Source->Stop();
        } else {
            sound.Source->Pitch = Math::Lerp(MinScrapePitch, MaxScrapePitch, SpeedShare());
            sound.Source->Volume = SpeedShare() * (1.f - Math::InverseLerp(0.f, PlayFrictionTime, elapsed));
        }
    }
}

void VehicleSFX::PlayCollisionSound(VehicleController& vehicle, const Collision& collision) {
    if (!vehicle.VehicleIsVisible() || Time::Now() - LastCollisionTime < MinTimeBetweenCollisions) return;
    // The wait begins with each hit that gets this far, whatever clip the lookup below yields.
    LastCollisionTime = Time::Now();
    // Between two bodies the difference of their velocities counts: 20 and 15 m/s in the same
    // direction give 5.
    const float magnitude = collision.Body ? Distance(vehicle.RB->Velocity(), collision.Body->Velocity())
                                           : collision.RelativeVelocity.Length();
    float divider = 0.f;
    const Clip clip = GetClipForCollision(magnitude, OtherObjectLayer(collision), divider);
    // A magnitude of 10 with a divider of 20 plays at 0.5. The cap of 40 keeps events with a high
    // maximum audible: with a divider of 100, a magnitude of 20 gives 0.5 and not 0.2. A divider
    // of zero plays nothing and is never divided by.
    if (divider > 0.f) PlayOnce(clip, magnitude / Math::Min(divider, MaxMagnitudeDivider));
}

VehicleSFX::Clip VehicleSFX::GetClipForCollision(float magnitude, int layer, float& magnitudeDivider) const {
    const ColissionEvent* event = FindEvent(CollisionEvents, magnitude, layer);
    // An event with an infinite maximum offers no top to scale the volume by, so the default
    // divider is used.
    const bool bounded = event && std::isfinite(event->MaxMagnitudeCollision);
    magnitudeDivider = bounded ? event->MaxMagnitudeCollision : DefaultMagnitudeDivider;
    return event ? event->AudioClip : DefaultCollisionClip;
}

void VehicleSFX::PlayCollisionStayAction(VehicleController& vehicle, const Collision& collision) {
    if (IsScraping(vehicle, collision)) PlayFrictionSound(collision, collision.RelativeVelocity.Length());
}

void VehicleSFX::PlayFrictionSound(const Collision& collision, float magnitude) {
    // Contact below this speed does not renew a running scrape either, which then fades out in
    // UpdateFrictions.
    if (!Vehicle || Vehicle->CurrentSpeed < MinScrapingSpeed) return;
    CurrentFrictionClip = GetClipForFriction(magnitude, OtherColliderLayer(collision));
    if (!CurrentFrictionClip || !FrictionEffectSourceRef) return;
    // A clip heard for the first time gets an empty entry here, and its source just below.
    FrictionSoundData& sound = FrictionSounds[CurrentFrictionClip];
    if (!sound.Source) {
        sound.Source = &AddSourceLike(*FrictionEffectSourceRef);
        sound.Source->SetClip(CurrentFrictionClip);
    }
    SetPlaying(*sound.Source, true);
    sound.LastFrictionTime = Time::Now();
}

VehicleSFX::Clip VehicleSFX::GetClipForFriction(float magnitude, int layer) const {
    const ColissionEvent* event = FindEvent(FrictionEvents, magnitude, layer);
    return event ? event->AudioClip : DefaultFrictionClip;
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
    // Each kind passes its own last time, so a hard break can sound right after an easy one. None
    // matches no case and stays silent. The wait runs in real time, whatever the time scale.
    const auto play = [position](const Clip& clip, double& lastPlayTime) {
        if (Time::Real() - lastPlayTime <= SecondsBetweenShards) return;
        AudioSource::PlayClipAtPoint(clip, position);
        lastPlayTime = Time::Real();
    };
    if (type == GlassShardsType::Easy) play(EasyShardsClip, EasyLastPlayTime);
    if (type == GlassShardsType::Medium) play(MediumShardsClip, MediumLastPlayTime);
    if (type == GlassShardsType::Hard) play(HardShardsClip, HardLastPlayTime);
}

void VehicleSFX::AddStudioListiner() {
    // The player may take the vehicle before OnStart has looked it up.
    if (!Vehicle) Vehicle = GetComponentInParent<VehicleController>();
    // A listener that was already there may be disabled, so it is enabled in either case.
    if (Vehicle) Vehicle->Object().GetOrAddComponent<AudioListener>().SetEnabled(true);
}

// At once, so that taking the same vehicle again in this frame does not find a listener that is about to go.
void VehicleSFX::RemoveStudioListiner() {
    if (Vehicle) DestroyImmediate(Vehicle->GetComponent<AudioListener>());
}

} // namespace Zelvan
