/*
 * Plays clips through a fixed pool of OpenAL sources. An opener makes a context current and only
 * then builds the object, whose constructor draws its sources from that context. Start takes a
 * source off the free list, Adjust changes it while it plays and Release puts it back. A clip is
 * synthesised into a buffer on its first start, and the buffer is kept until the device goes.
 * Render pulls the mix out of a loopback device.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecording.h"

namespace {

// The context must be current before the constructor runs, since its OpenAL calls act on the
// current one. When no context can be made, the device is closed here, as there is no object to do
// it.
std::unique_ptr<AudioDevice> WithContext(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        alcMakeContextCurrent(context);
        return std::make_unique<AudioDevice>();
    }
    alcCloseDevice(device);
    return nullptr;
}

ALCdevice* CurrentDevice() { return alcGetContextsDevice(alcGetCurrentContext()); }

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // The limiter keeps a pile-up of crashes from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return WithContext(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, AudioClip::SampleRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        0};
    // clang-format on
    return WithContext(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioDevice::AudioDevice() : _channels(ChannelCount) {
    // The mixer works out distances itself, since it blends them and needs them to choose whom to play.
    alDistanceModel(AL_NONE);
    alGenSources(ALsizei(_channels.size()), _channels.data());
    // Positions count from the listener, so it can stay at the origin while the mixer turns
    // directions into its space.
    for (Channel channel : _channels) alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    _free = _channels;
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still holds.
// The device is looked up before the context is let go, as it is found through the current
// context.
AudioDevice::~AudioDevice() {
    alDeleteSources(ALsizei(_channels.size()), _channels.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = CurrentDevice();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<float> samples = clip->Synthesise();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size() * sizeof(float)),
                     AudioClip::SampleRate);
    }
    return entry->second;
}

AudioDevice::Channel AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds,
                                        const ChannelSettings& settings) {
    const Channel channel = _free.back();
    _free.pop_back();
    alSourcei(channel, AL_BUFFER, ALint(BufferOf(clip)));
    alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
    Adjust(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Adjust(Channel channel, const ChannelSettings& settings) {
    alSourcef(channel, AL_GAIN, settings.Gain);
    alSourcef(channel, AL_PITCH, settings.Pitch);
    alSourcei(channel, AL_LOOPING, settings.Loop);
    // OpenAL is right-handed, and looks down -z.
    alSource3f(channel, AL_POSITION, settings.Direction.x, settings.Direction.y, -settings.Direction.z);
}

void AudioDevice::Release(Channel channel) {
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, AL_NONE);
    _free.push_back(channel);
}

void AudioDevice::Render(int sampleCount, AudioRecording& into) {
    if (sampleCount <= 0) return;
    std::vector<float> interleaved(size_t(sampleCount) * 2);
    alcRenderSamplesSOFT(CurrentDevice(), interleaved.data(), sampleCount);
    // Each sample is two floats, left then right: a count of 3 gives 6 floats and adds 3 to each
    // side.
    for (size_t i = 0; i < interleaved.size(); i += 2) {
        into.Left.push_back(interleaved[i]);
        into.Right.push_back(interleaved[i + 1]);
    }
}
