#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

class AudioClip;

/// The kit from which every sound is made.
namespace Synth {

using Clip = std::shared_ptr<AudioClip>;
/// Called for one sample after the other, with the time in seconds and a sample of white noise. It may keep state.
using Signal = std::function<float(float time, float noise)>;

// Both scale the signal to the given peak, and give the same clip for the same name.

/// Two seconds that repeat without a seam, as long as the signal's own rhythms do.
Clip Loop(const std::string& name, float peak, Signal signal);
/// Fades out at its end.
Clip OneShot(const std::string& name, float seconds, float peak, Signal signal);

inline float Fraction(float value) { return value - std::floor(value); }
inline float Sine(float turns) { return std::sin(2.f * Math::Pi * Fraction(turns)); }
/// 0 before time 0, 1 at it, and a third of that every `seconds`.
inline float Decay(float time, float seconds) { return time < 0.f ? 0.f : std::exp(-time / seconds); }

/// A two-pole filter. Each instance is fed one stream, through one of its three outputs.
class Filter {
public:
    /// `sharpness` is the quality factor: high ones ring.
    explicit Filter(float hertz, float sharpness = 0.7f);

    float Low(float input);
    /// Passes its own frequency at full strength.
    float Band(float input);
    float High(float input);

private:
    void Feed(float input);

    float _gain, _damping;
    float _bandState = 0.f, _lowState = 0.f;
    float _band = 0.f, _low = 0.f;
};

/// Turns noise into sparse grains, such as those of gravel or of falling glass.
class Crackle {
public:
    Crackle(float grainsPerSecond, float grainSeconds);

    /// The envelope of the grains. `density` thins them out.
    float Next(float noise, float density = 1.f);

private:
    float _chance, _fading;
    float _level = 0.f;
};

} // namespace Synth
