#pragma once

#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioRecording.h"
#include "engine/math/Quat.h"
#include "engine/scene/Subsystem.h"

class AudioListener;
class AudioSource;

/// One clip being played. It keeps its own time, so it ends when it should whether or not anything is heard.
struct Voice {
    std::shared_ptr<AudioClip> Clip;
    Ref<AudioSource> Source; ///< Not set for a clip played at a point.
    Vec3 Point;
    float Volume = 1.f;
    bool IsOneShot = false;

    float Seconds = 0.f;
    bool Ended = false;
    ChannelSettings Settings;
    std::optional<AudioDevice::Channel> Channel;
};

/// Keeps the voices, and lends the device's channels to the loudest of them.
class AudioMixer : public Subsystem {
public:
    AudioMixer();

    std::weak_ptr<Voice> Add(Voice voice);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    void StartRecording();
    AudioRecording TakeRecording();

    void EndFrame() override;

private:
    void DropEndedVoices();
    void FollowListener();
    ChannelSettings Hear(const Voice& voice) const;
    void AssignChannels();
    void Silence(Voice& voice);
    void Record(float seconds);

    std::unique_ptr<AudioDevice> _device;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::vector<Ref<AudioListener>> _listeners;
    Vec3 _earsPosition;
    Quat _earsRotation;
    std::optional<AudioRecording> _recording;
    float _owedSamples = 0.f;
};
