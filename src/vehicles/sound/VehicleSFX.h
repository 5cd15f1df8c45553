#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "vehicles/sound/GlassShardsType.h"

class AudioClip;
class AudioSource;

namespace Zelvan {

class VehicleController;
enum class GroundType;

/// What tyres sound like on one kind of ground.
struct GroundSound {
    Zelvan::GroundType GroundType{};
    std::shared_ptr<AudioClip> IdleGroundClip;
    std::shared_ptr<AudioClip> SlipGroundClip;

    Ref<AudioSource> Source;
    float Slip = 0.f;    ///< The largest of this frame.
    int WheelsCount = 0; ///< On this ground in this frame.
};

/// The sound of touching some layers, for a range of strengths in m/s.
struct ColissionEvent {
    std::shared_ptr<::AudioClip> AudioClip;
    LayerMask CollisionMask = 0;
    float MinMagnitudeCollision = 0.f; ///< Included.
    float MaxMagnitudeCollision = 0.f; ///< Left out; may be infinite.
};

struct FrictionSoundData {
    Ref<AudioSource> Source;
    float LastFrictionTime = 0.f;
};

/// The sounds of every vehicle: suspension knocks, tyres, scraping, impacts and breaking glass.
class VehicleSFX : public Component {
    DECLARE_TYPE(VehicleSFX, Component)

public:
    using Clip = std::shared_ptr<AudioClip>;

    float LowSuspensionForce = 0.2f;
    Clip LowSuspensionClip;
    float MediumSuspensionForce = 0.4f;
    Clip MediumSuspensionClip;
    float HighSuspensionForce = 0.6f;
    Clip HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f; ///< Seconds, for each clip.

    Ref<AudioSource> WheelsEffectSourceRef;
    std::vector<GroundSound> GroundSounds;

    float MinTimeBetweenCollisions = 0.1f; ///< Seconds.
    float DefaultMagnitudeDivider = 20.f;  ///< The impact speed of full volume, in m/s.
    Clip DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    Ref<AudioSource> FrictionEffectSourceRef;
    float PlayFrictionTime = 0.5f; ///< Seconds that scraping lasts after its last contact.
    Clip DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    Clip EasyShardsClip, MediumShardsClip, HardShardsClip;
    Ref<AudioSource> OtherEffectsSource;

    /// Raised in every frame.
    Event<> UpdateAction;

    void PlayCollisionSound(VehicleController& vehicle, const Collision& collision);
    void PlayCollisionStayAction(VehicleController& vehicle, const Collision& collision);
    void PlayFrictionSound(const Collision& collision, float magnitude);
    Clip GetClipForCollision(float magnitude, int layer, float& magnitudeDivider) const;
    Clip GetClipForFriction(float magnitude, int layer) const;
    void PlayGlassShards(GlassShardsType type, Vec3 position);

    /// Makes the vehicle the place from which the player hears.
    void AddStudioListiner();
    void RemoveStudioListiner();

    void OnStart() override;
    void OnFrame() override { UpdateAction.Raise(); }
    void OnPhysicsStep() override;
    void OnDestroy() override;

protected:
    static bool IsUsable(const AudioSource* source);
    static void SetPlaying(AudioSource& source, bool playing);
    void PlayOnce(const Clip& clip, float volume = 1.f);

    Ref<VehicleController> Vehicle;

private:
    void StartWheelSounds();
    void StartFrictionSounds();
    void UpdateWheels();
    GroundSound* SoundFor(GroundType ground);
    void UpdateGroundSound(GroundSound& sound, float speedShare);
    void UpdateFrictions();
    float StrongestSuspensionForce() const;
    float SpeedShare() const;

    /// The values are places in `GroundSounds`.
    OrderedMap<GroundType, size_t> WheelSounds;
    OrderedMap<Clip, FrictionSoundData> FrictionSounds;
    Clip CurrentFrictionClip;
    float LastCollisionTime = 0.f;
    OrderedMap<Clip, float> LastPlaySoundTime;
    double EasyLastPlayTime = 0.0, MediumLastPlayTime = 0.0, HardLastPlayTime = 0.0;
};

} // namespace Zelvan
