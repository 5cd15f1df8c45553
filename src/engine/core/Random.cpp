/*
 * Mixes a 64-bit counter into random bits and derives floats, integers and points from them.
 */
#include "engine/core/Random.h"

// SplitMix64.
uint64_t RandomSource::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr uint64_t largest = (1 << 24) - 1;
    return float(NextBits() & largest) / float(largest);
}

int RandomSource::Range(int min, int max) {
    // The span is taken in 64 bits, since `max - min` can overflow an int; 2 and 5 give 2, 3 or 4.
    return max <= min ? min : int(min + int64_t(NextBits() % uint64_t(int64_t(max) - min)));
}

Vec3 RandomSource::InsideUnitSphere() {
    // Points outside the sphere are drawn again, which keeps the spread even.
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.SquaredLength() <= 1.f) return point;
    }
}

RandomSource& Random::Source() {
    static RandomSource source(1);
    return source;
}
