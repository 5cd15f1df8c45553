#pragma once

#include <cstdint>
#include <string_view>

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;

namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0, TransparentFX = 1, IgnoreRaycast = 2, Water = 4, UI = 5;

constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? LayerMask(1) << layer : 0; }
constexpr bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }

inline constexpr LayerMask All = ~LayerMask(0);
inline constexpr LayerMask DefaultRaycast = All & ~Bit(IgnoreRaycast);

void SetName(int layer, std::string_view name);
/// -1 for an unknown name.
int Find(std::string_view name);

} // namespace Layers
