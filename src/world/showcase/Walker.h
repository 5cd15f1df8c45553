#pragma once

#include "engine/math/Vector.h"

/// Adds the player on foot, standing at `feet`, with the input and the touch controls that belong to them.
void AddWalker(Vec3 feet);
