#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

class AudioClip;
struct AudioRecording;

/// How one voice sounds at the ears.
struct ChannelSettings {
    float Gain = 0.f;
    float Pitch = 1.f;
    Vec3 Direction; ///< In the listener's space; zero is in the middle of the head.
    bool Loop = false;
};

/// A fixed number of OpenAL channels, mixed to the speakers or into memory. There is one at a time.
class AudioDevice {
public:
    using Channel = unsigned;
    static constexpr size_t ChannelCount = 48;

    /// Both give null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    /// Takes over the current OpenAL context and its device.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Fewer than `ChannelCount` must be in use.
    Channel Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds, const ChannelSettings& settings);
    void Adjust(Channel channel, const ChannelSettings& settings);
    void Release(Channel channel);
    /// For a loopback device.
    void Render(int sampleCount, AudioRecording& into);

private:
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);

    std::vector<Channel> _channels, _free;
    std::unordered_map<std::shared_ptr<AudioClip>, unsigned> _buffers;
};
