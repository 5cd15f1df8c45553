/*
 * Plays clips by index through the audio source on its own object.
 */
#include "shell/tools/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace Ostrel::Sounds {

DEFINE_TYPE(Sounds) { FIELDS(_sounds); }

void Sounds::OnCreate() {
    _mainSource = GetComponent<AudioSource>();
    Singleton::OnCreate();
}

void Sounds::PlaySound(SoundType type, float volume) {
    if (!_mainSource) _mainSource = GetComponent<AudioSource>();
    // The cast turns a negative index into a huge one, so one check rejects both ends.
    if (size_t(type) < _sounds.size()) _mainSource->PlayOneShot(_sounds[size_t(type)], volume);
}

} // namespace Ostrel::Sounds
