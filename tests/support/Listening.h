#pragma once

#include <span>

/// Measures of a recorded mix.
namespace Listening {

/// The root of the mean square.
float Loudness(std::span<const float> samples);
float Peak(std::span<const float> samples);
/// The amplitude of one frequency.
float StrengthAt(std::span<const float> samples, float hertz);
/// The strongest frequency in a range, to the nearest hertz.
float StrongestFrequency(std::span<const float> samples, int fromHertz, int toHertz);

} // namespace Listening
