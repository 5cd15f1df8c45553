/*
 * Turns a length into a count of samples, at least one, and runs the synthesiser over a zeroed
 * buffer of that size.
 */
#include "engine/audio/AudioClip.h"

#include "engine/math/Math.h"

AudioClip::AudioClip(std::string name, float seconds, Synthesiser synthesiser)
    : _sampleCount(size_t(Math::Max(1, Math::RoundToInt(seconds * SampleRate)))), _synthesiser(std::move(synthesiser)) {
    Name = std::move(name);
}

std::vector<float> AudioClip::Synthesise() const {
    std::vector<float> samples(_sampleCount);
    if (_synthesiser) _synthesiser(samples);
    return samples;
}
