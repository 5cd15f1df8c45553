#pragma once

#include "engine/math/Vector.h"

/// The showcase's ground: an oval track around a sandy infield, and a paddock beside its near straight.
namespace Circuit {

inline constexpr Vec3 Middle{0.f, 0.f, 80.f};
inline constexpr float Width = 16.f; ///< Metres.

/// On the centre line. `lap` runs from 0 to 1, beginning in front of the paddock.
Vec3 PointAt(float lap);
Vec3 DirectionAt(float lap);
/// The bays face +z.
Vec3 BayCenter(int bay);

void Build(int bayCount);

} // namespace Circuit
