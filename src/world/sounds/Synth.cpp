/*
 * Renders signals into clips and supplies the filters and grains from which signals are built.
 * Loop and OneShot each wrap their signal in a synthesiser that fills a buffer of samples, and
 * Share files the clip under its name. A synthesiser runs a copy of its signal, so the filter
 * state in the original stays fresh. Scaling to the peak comes last, once the samples are final.
 */
#include "world/sounds/Synth.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

namespace Synth {

namespace {

constexpr float Rate = AudioClip::SampleRate;
constexpr float LoopSeconds = 2.f;
constexpr float FadeInSeconds = 0.001f;
constexpr float FadeOutShare = 0.2f;

void Render(Signal& signal, std::span<float> samples) {
    // Seeded by the length, so the noise repeats exactly. The two rounds of a loop depend on that.
    RandomSource noise(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = signal(float(i) / Rate, noise.Range(-1.f, 1.f));
}

void Normalise(std::span<float> samples, float peak) {
    float highest = 0.f;
    for (float sample : samples) highest = Math::Max(highest, std::abs(sample));
    // Silence stays silence, instead of being divided by zero.
    if (highest == 0.f) return;
    for (float& sample : samples) sample *= peak / highest;
}

Clip Share(const std::string& name, float seconds, AudioClip::Synthesiser synthesiser) {
    // The name alone is the key, so different sounds need different names.
    return Resources::Shared("Sounds/" + name, [&] { return std::make_shared<AudioClip>(name, seconds, synthesiser); });
}

} // namespace

Clip Loop(const std::string& name, float peak, Signal signal) {
    return Share(name, LoopSeconds, [peak, signal](std::span<float> samples) {
        // The second round hears the same noise as the first, and begins with the filters as the loop's end leaves
        // them.
        Signal running = signal;
        Render(running, samples);
        // Time starts at 0 again, so a rhythm meets itself at the seam only if it makes whole
        // turns in two seconds.
        Render(running, samples);
        Normalise(samples, peak);
    });
}

Clip OneShot(const std::string& name, float seconds, float peak, Signal signal) {
    return Share(name, seconds, [=](std::span<float> samples) {
        Signal running = signal;
        Render(running, samples);
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = float(i) / Rate;
            // Rises over the first millisecond and falls over the last fifth: at nine tenths of
            // the length the factor is 0.5.
            samples[i] *= Math::Clamp01(time / FadeInSeconds) * Math::Clamp01((1.f - time / seconds) / FadeOutShare);
        }
        Normalise(samples, peak);
    });
}

// The tangent corrects the bending of frequencies by the sampling. It needs hertz below half the
// sample rate, where it grows without limit.
Filter::Filter(float hertz, float sharpness) : _gain(std::tan(Math::Pi * hertz / Rate)), _damping(1.f / sharpness) {}

// A state-variable filter with trapezoidal integrators, which is stable at every frequency.
void Filter::Feed(float input) {
    _band = (_bandState + _gain * (input - _lowState)) / (1.f + _gain * (_gain + _damping));
    _low = _lowState + _gain * _band;
    // The states move on only after both outputs are worked out from the old ones.
    _bandState = 2.f * _band - _bandState;
    _lowState = 2.f * _low - _lowState;
}

float Filter::Low(float input) {
    Feed(input);
    return _low;
}

float Filter::Band(float input) {
    Feed(input);
    // Without the damping factor the filter's own frequency would come out multiplied by the
    // sharpness.
    return _band * _damping;
}

float Filter::High(float input) {
    Feed(input);
    // The three outputs add up to the input, so this one is what the other two leave.
    return input - _band * _damping - _low;
}

Crackle::Crackle(float grainsPerSecond, float grainSeconds)
    : _chance(grainsPerSecond / Rate), _fading(Decay(1.f / Rate, grainSeconds)) {}

float Crackle::Next(float noise, float density) {
    const float threshold = _chance * density;
    _level *= _fading;
    // Even noise from -1 to 1 falls below the threshold with just that chance, and its share of
    // the threshold is the grain's strength. With a threshold of 0.01, noise of 0.005 starts a
    // grain of 0.5. A threshold of 0 starts none, so nothing is divided by it.
    if (std::abs(noise) < threshold) _level = Math::Max(_level, std::abs(noise) / threshold);
    return _level;
}

} // namespace Synth
