#pragma once

#include "content/selection/Singleton.h"

class AudioClip;
class AudioSource;

namespace Ostrel::Sounds {

/// An index into the clips.
enum class SoundType : int {};

/// Plays the scene's interface sounds, over one another if need be.
class Sounds : public Singleton<Sounds> {
    DECLARE_TYPE(Sounds, Component)

public:
    std::vector<std::shared_ptr<AudioClip>> _sounds;

    /// Does nothing for an index without a clip.
    void PlaySound(SoundType type, float volume);

    void OnCreate() override;

private:
    Ref<AudioSource> _mainSource;
};

} // namespace Ostrel::Sounds
