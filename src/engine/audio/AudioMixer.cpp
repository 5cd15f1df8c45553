/*
 * Decides once a frame which voices are heard and how. EndFrame drops finished voices, moves the
 * ears, works out each voice's gain, pitch and direction, gives channels to the loudest and then
 * moves the voices' clocks on by unscaled time. The clocks run without a device or channel too, so
 * a voice that regains a channel starts where it would have been. Sources end a voice by setting
 * Ended; its channel is given back here, in the next EndFrame.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float MaxPitch = 8.f;
/// Slower than this, a clip is no sound but a pressure on the speaker.
constexpr float MinAudiblePitch = 0.02f;
constexpr float MinAudibleGain = 0.0005f;
constexpr float PointMinDistance = 4.f; ///< Metres.
/// Nearer than this, in metres, a sound fills both ears, so that the listener's own car does not jump between them.
constexpr float FullPanDistance = 3.f;

/// NaN gives 0.
float Within(float value, float max) { return value > 0.f ? Math::Min(value, max) : 0.f; }

float PitchOf(const Voice& voice) { return voice.Source ? Within(voice.Source->Pitch, MaxPitch) : 1.f; }
bool Loops(const Voice& voice) { return !voice.IsOneShot && voice.Source && voice.Source->Loop; }

void Advance(Voice& voice, float seconds) {
    voice.Seconds += seconds * PitchOf(voice);
    if (voice.Seconds < voice.Clip->Length()) return;
    // A clip of 2 s that reaches 2.1 s goes on from 0.1 s, which keeps the overshoot.
    if (Loops(voice)) voice.Seconds = std::fmod(voice.Seconds, voice.Clip->Length());
    else voice.Ended = true;
}

} // namespace

AudioMixer::AudioMixer() {
    if (Application::IsHeadless()) return;
    _device = AudioDevice::OpenSpeakers();
    if (!_device) Log::Info("No sound device was found; running silently");
}

std::weak_ptr<Voice> AudioMixer::Add(Voice voice) {
    return _voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void AudioMixer::AddListener(AudioListener& listener) { _listeners.push_back(&listener); }

void AudioMixer::RemoveListener(AudioListener& listener) { std::erase(_listeners, Ref(&listener)); }

void AudioMixer::StartRecording() {
    // Channels belong to the old device, so they go back before it does; the voices live on and
    // get new ones in EndFrame.
    for (const auto& voice : _voices) Silence(*voice);
    // The old device must go first: its destructor closes whichever context is current, which
    // would otherwise be the new one.
    _device.reset();
    _device = AudioDevice::OpenLoopback();
    if (!_device) throw std::runtime_error("OpenAL has no loopback device");
    _recording.emplace();
}

AudioRecording AudioMixer::TakeRecording() { return _recording ? std::exchange(*_recording, {}) : AudioRecording{}; }

void AudioMixer::EndFrame() {
    const float seconds = Time::UnscaledDelta();
    DropEndedVoices();
    if (_device) {
        FollowListener();
        AssignChannels();
        if (_recording) Record(seconds);
    }
    for (const auto& voice : _voices) Advance(*voice, seconds);
}

void AudioMixer::DropEndedVoices() {
    std::erase_if(_voices, [this](const std::shared_ptr<Voice>& voice) {
        // A voice played at a point never had a source, which must not count as having lost one.
        const bool lostSource = voice->Source.IsSet() && !voice->Source;
        if (!voice->Ended && !lostSource && !voice->Clip->IsDestroyed()) return false;
        Silence(*voice);
        return true;
    });
}

void AudioMixer::FollowListener() {
    if (_listeners.empty()) return;
    const Transform& ears = _listeners.back()->GetTransform();
    _earsPosition = ears.Position();
    _earsRotation = ears.Rotation();
}

ChannelSettings AudioMixer::Hear(const Voice& voice) const {
    const AudioSource* source = voice.Source;
    const Vec3 offset = (source ? source->GetTransform().Position() : voice.Point) - _earsPosition;
    const float distance = offset.Length();
    const float blend = source ? Within(source->SpatialBlend, 1.f) : 1.f;
    const float near = source ? source->MinDistance : PointMinDistance;
    const bool outOfEarshot = source && distance > source->MaxDistance;
    // At a MinDistance of 1, a source 4 m away has a falloff of 0.25; a blend of 0.5 then gives a
    // gain of 0.625 times the volume.
    const float falloff = outOfEarshot ? 0.f : distance > near ? near / distance : 1.f;
    const float volume = voice.Volume * (source ? Within(source->Volume, 1.f) : 1.f);
    const float pan = blend * Math::Clamp01(distance / FullPanDistance);
    return {.Gain = Within(volume * Math::Lerp(1.f, falloff, blend), 1.f),
            .Pitch = PitchOf(voice),
            .Direction = Lerp(Vec3::Forward, _earsRotation.Inverse() * offset.Normalized(), pan),
            .Loop = Loops(voice)};
}

void AudioMixer::AssignChannels() {
    std::vector<Voice*> audible;
    for (const auto& voice : _voices) {
        voice->Settings = Hear(*voice);
        if (voice->Settings.Gain > MinAudibleGain && voice->Settings.Pitch > MinAudiblePitch)
            audible.push_back(voice.get());
        else Silence(*voice);
    }
    if (audible.size() > AudioDevice::ChannelCount) {
        // Stable, so that equally loud voices keep their order and do not trade channels from
        // frame to frame.
        std::ranges::stable_sort(audible, std::greater{}, [](const Voice* voice) { return voice->Settings.Gain; });
        for (; audible.size() > AudioDevice::ChannelCount; audible.pop_back()) Silence(*audible.back());
    }
    // The quiet voices have given up their channels by now, so Start finds one free for each voice
    // that lacks one.
    for (Voice* voice : audible) {
        if (voice->Channel) _device->Adjust(*voice->Channel, voice->Settings);
        else voice->Channel = _device->Start(voice->Clip, voice->Seconds, voice->Settings);
    }
}

void AudioMixer::Silence(Voice& voice) {
    if (voice.Channel) _device->Release(*voice.Channel);
    voice.Channel.reset();
}

void AudioMixer::Record(float seconds) {
    _owedSamples += seconds * AudioClip::SampleRate;
    // Only whole samples can be rendered, so the rest is carried over: 0.008 s is 352.8 samples,
    // 353 are rendered and the next frame starts from -0.2.
    const int count = Math::RoundToInt(_owedSamples);
    _owedSamples -= float(count);
    _device->Render(count, *_recording);
}
