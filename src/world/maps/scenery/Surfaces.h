#pragma once

#include "engine/render/Material.h"
#include "vehicles/ground/GroundConfig.h"

enum class Surface { Grass, Concrete, Asphalt, Sand, Gravel, Dirt };

/// How each kind of ground looks and grips.
namespace Surfaces {

Color ColorOf(Surface surface);
Zelvan::GroundType GripOf(Surface surface);
/// The grain without the colour, which comes from the vertices.
std::shared_ptr<Material> GrainOf(Surface surface);
/// For paint that lies flat on something else.
std::shared_ptr<Material> Marking();

} // namespace Surfaces
