#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Asset.h"

/// A mono sound. Its samples are made when it is first heard, so a silent run never pays for them.
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 44100;
    /// Fills a silent buffer with samples in -1..1.
    using Synthesiser = std::function<void(std::span<float> samples)>;

    AudioClip(std::string name, float seconds, Synthesiser synthesiser);

    /// In seconds, at pitch 1.
    float Length() const { return float(_sampleCount) / SampleRate; }
    std::vector<float> Synthesise() const;

private:
    size_t _sampleCount;
    Synthesiser _synthesiser;
};
