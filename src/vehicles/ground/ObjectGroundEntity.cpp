/*
 * Looks up its single ground type in the scene's table, whatever the position.
 */
#include "vehicles/ground/ObjectGroundEntity.h"

#include "engine/core/TypeBuilder.h"

namespace Zelvan {

DEFINE_TYPE(ObjectGroundEntity) { FIELDS(GroundType); }

GroundConfigPtr ObjectGroundEntity::GetGroundConfig(Vec3) const { return GroundDetection::GetGroundConfig(GroundType); }

} // namespace Zelvan
