/*
 * Wraps numbers into a range and packs signed fractions into bytes, keeping no state.
 */
#include "vehicles/extensions/MathExtentions.h"

namespace MathExtentions {
namespace {

constexpr float ByteZero = 128.f;
constexpr float ByteMax = 255.f;

} // namespace

int Repeat(int value, int min, int max) {
    const int64_t count = int64_t(max) - min + 1;
    if (count <= 0) return min;
    // Adding count lifts a negative remainder: for 0..3, -1 % 4 is -1, which becomes 3.
    return int(min + ((int64_t(value) - min) % count + count) % count);
}

float Repeat(float value, float min, float max) {
    if (value >= min && value < max) return value;
    const float length = max - min;
    const float wrapped = value - std::floor((value - min) / length) * length;
    // Rounding can land on max, which is the same point of the cycle as min.
    return wrapped >= min && wrapped < max ? wrapped : min;
}

uint8_t ToByte01(float value) {
    // Written as a negation so that NaN gives 0 too.
    if (!(value >= -1.f)) return 0;
    return uint8_t(Math::Min(Math::Min(value, 1.f) * ByteZero + ByteZero, ByteMax));
}

float ToFloat01(uint8_t packed) { return (packed - ByteZero) / ByteZero; }

} // namespace MathExtentions
