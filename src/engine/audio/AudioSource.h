#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class AudioClip;
struct Voice;

/// Plays one clip of its own and any number of one-shots from its object's position. It falls silent when disabled.
class AudioSource : public Component {
    DECLARE_TYPE(AudioSource, Component)

public:
    float Volume = 1.f; ///< 0..1; one-shots follow it too.
    float Pitch = 1.f;  ///< The playback rate. At 0 the sound stands still, silently.
    bool Loop = false;
    bool PlayOnEnable = true;
    float SpatialBlend = 0.f;  ///< 0 is heard alike everywhere, 1 comes from the object.
    float MinDistance = 1.f;   ///< Metres. Beyond it, twice the distance gives half the volume.
    float MaxDistance = 500.f; ///< Metres. Nothing is heard beyond it.

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip from its beginning. Does nothing without a clip, or while disabled.
    void Play();
    /// Stops the one-shots too.
    void Stop();
    /// Whether its clip or one of its one-shots is sounding.
    bool IsPlaying() const;
    /// Does nothing without a clip, or while disabled.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.f);
    /// A one-shot that needs no object.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1.f);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void StopOwnClip();

    std::shared_ptr<AudioClip> _clip;
    std::weak_ptr<Voice> _voice;
    std::vector<std::weak_ptr<Voice>> _oneShots;
};
