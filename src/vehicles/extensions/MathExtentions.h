#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace MathExtentions {

/// Wraps into min..max, both included.
int Repeat(int value, int min, int max);
/// Wraps into min..max, with max left out.
float Repeat(float value, float min, float max);
inline float Abs(float value) { return std::abs(value); }
inline int Abs(int value) { return std::abs(value); }
inline float Clamp(float value, float min = 0.f, float max = 1.f) { return Math::Clamp(value, min, max); }
inline float AbsClamp(float value, float min = 0.f, float max = 1.f) { return Clamp(Abs(value), min, max); }
/// A half goes to the even neighbour.
inline int ToInt(float value) { return Math::RoundToInt(value); }
/// Packs -1..1 into a byte, with 0 at 128.
uint8_t ToByte01(float value);
float ToFloat01(uint8_t packed);

} // namespace MathExtentions
