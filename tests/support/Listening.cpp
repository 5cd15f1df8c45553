/*
 * Works on raw samples in the time domain, without a window or a transform. The level functions
 * fold the span into one number, and the search for a frequency probes the range hertz by hertz,
 * so its cost is the range times the sample count. Empty input gives 0.
 */
#include "support/Listening.h"

#include <complex>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace Listening {

float Loudness(std::span<const float> samples) {
    double sum = 0.0;
    for (float sample : samples) sum += sample * sample;
    return samples.empty() ? 0.f : float(std::sqrt(sum / double(samples.size())));
}

float Peak(std::span<const float> samples) {
    float peak = 0.f;
    for (float sample : samples) peak = Math::Max(peak, std::abs(sample));
    return peak;
}

float StrengthAt(std::span<const float> samples, float hertz) {
    // Each step turns the sum by a fixed angle, which gives the samples their phases without a
    // sine for each. Scaling by 2/n makes a sine of amplitude 1 over whole periods read 1.
    const std::complex<double> turn = std::polar(1.0, 2.0 * Math::Pi * hertz / AudioClip::SampleRate);
    std::complex<double> sum;
    for (float sample : samples) sum = sum * turn + double(sample);
    return samples.empty() ? 0.f : float(2.0 * std::abs(sum) / double(samples.size()));
}

float StrongestFrequency(std::span<const float> samples, int fromHertz, int toHertz) {
    float strongest = 0.f, greatestStrength = 0.f;
    for (int hertz = fromHertz; hertz <= toHertz; ++hertz) {
        const float strength = StrengthAt(samples, float(hertz));
        // Ties keep the lower frequency, and silence leaves 0.
        if (strength <= greatestStrength) continue;
        greatestStrength = strength;
        strongest = float(hertz);
    }
    return strongest;
}

} // namespace Listening
