/*
 * Names the shared colours as compile-time constants, in groups for ground and plants, for
 * markings and materials, and for bright paint.
 */
#pragma once

#include "engine/math/Color.h"

/// The world's colours: muted ground, so that paint and hazards stand out.
namespace Palette {

inline constexpr Color Asphalt = Color::Hex(0x585C64), Concrete = Color::Hex(0xB9B7B0),
                       DarkConcrete = Color::Hex(0x8E8E8C), Grass = Color::Hex(0x7FA355), Sand = Color::Hex(0xDCC590),
                       Gravel = Color::Hex(0x9A958C), Dirt = Color::Hex(0x8F6C4A), Rock = Color::Hex(0x8A8782),
                       Foliage = Color::Hex(0x4F8747), Bark = Color::Hex(0x6B4F3A), Wood = Color::Hex(0xC0935A);

inline constexpr Color HazardYellow = Color::Hex(0xFFC41F), HazardBlack = Color::Hex(0x26272B),
                       RoadPaint = Color::Hex(0xF1F0E8), Steel = Color::Hex(0x9AA3AD), DarkSteel = Color::Hex(0x4A5059),
                       Rubber = Color::Hex(0x222326), Glass = Color::Hex(0x29404F);

// White is 242, 243, 245 out of 255, a little under full. It darkens what it tints, so it does not
// replace Color::White where a tint should change nothing.
inline constexpr Color Red = Color::Hex(0xE0352B), Orange = Color::Hex(0xFF7A1A), Yellow = Color::Hex(0xFFC928),
                       Green = Color::Hex(0x36B35B), Blue = Color::Hex(0x2276E3), White = Color::Hex(0xF2F3F5);

} // namespace Palette
