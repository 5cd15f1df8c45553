#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

/// A small generator that gives the same numbers on every machine. Generated art uses its own, with a fixed seed.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    Vec3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The game's one source of chance.
namespace Random {

RandomSource& Source();
inline void Seed(uint64_t seed) { Source() = RandomSource(seed); }
inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }

} // namespace Random
