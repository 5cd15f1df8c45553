/*
 * Turns an object towards its target in each late frame, working in the parent's axes.
 */
#include "vehicles/effects/LookAtTransform.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Zelvan {

DEFINE_TYPE(LookAtTransform) { FIELDS(TargetTransform, LocalPositionOffset, RotationOffset, ParentTransform); }

void LookAtTransform::OnLateFrame() {
    if (!TargetTransform) return;
    Transform& own = GetTransform();
    Vec3 way = TargetTransform->Position() - own.Position();
    if (own.Parent()) way = own.Parent()->InverseTransformDirection(way);
    // The offset moves the aim along the parent's axes, or the world's without one, before the
    // extra turn is applied.
    own.SetLocalRotation(Quat::LookRotation(way + LocalPositionOffset) * Quat::Euler(RotationOffset));
}

} // namespace Zelvan
