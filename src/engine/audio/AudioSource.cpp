/*
 * Asks the mixer for voices and keeps weak handles to them, one for its own clip and a list for
 * one-shots. Ending a voice only marks it; the mixer takes back its channel and drops it in its
 * next EndFrame. A handle that has expired counts as not sounding.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeBuilder.h"

namespace {

bool IsSounding(const std::weak_ptr<Voice>& handle) {
    const auto voice = handle.lock();
    return voice && !voice->Ended;
}

void End(const std::weak_ptr<Voice>& handle) {
    if (const auto voice = handle.lock()) voice->Ended = true;
}

} // namespace

DEFINE_TYPE(AudioSource) {
    type.Order(EngineExecutionOrder);
    FIELDS(Volume, Pitch, Loop, PlayOnEnable, SpatialBlend, MinDistance, MaxDistance, _clip);
    METHODS(Play, Stop);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip) return;
    StopOwnClip();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    StopOwnClip();
    if (::IsAlive(_clip) && IsActiveAndEnabled())
        _voice = Subsystem::Get<AudioMixer>().Add({.Clip = _clip, .Source = this});
}

void AudioSource::StopOwnClip() {
    End(_voice);
    _voice.reset();
}

void AudioSource::Stop() {
    StopOwnClip();
    std::ranges::for_each(_oneShots, End);
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const { return IsSounding(_voice) || std::ranges::any_of(_oneShots, IsSounding); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!::IsAlive(clip) || !IsActiveAndEnabled()) return;
    // Without this the list would gather a handle for each one-shot played, until the next Stop.
    std::erase_if(_oneShots, std::not_fn(IsSounding));
    _oneShots.push_back(
        Subsystem::Get<AudioMixer>().Add({.Clip = clip, .Source = this, .Volume = volume, .IsOneShot = true}));
}

// With no source, the voice gets pitch 1 and the mixer's own minimum distance. A NaN position
// would fail the mixer's distance tests and sound at full volume.
void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    if (::IsAlive(clip) && IsFinite(position))
        Subsystem::Get<AudioMixer>().Add({.Clip = clip, .Point = position, .Volume = volume, .IsOneShot = true});
}
