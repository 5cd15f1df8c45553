/*
 * Registers the common base type of ground components, with no fields.
 */
#include "vehicles/ground/IGroundEntity.h"

#include "engine/core/TypeBuilder.h"

namespace Zelvan {

DEFINE_TYPE(IGroundEntity) {}

} // namespace Zelvan
