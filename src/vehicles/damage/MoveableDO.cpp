/*
 * Shifts a part as a whole when a dent pushes it; shifts add up until RestoreObject returns it to
 * its recorded place.
 */
#include "vehicles/damage/MoveableDO.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Zelvan {

DEFINE_TYPE(MoveableDO) {}

void MoveableDO::OnCreate() {
    DamageableObject::OnCreate();
    InitialPos = GetTransform().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 damageVelocity) {
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + damageVelocity);
}

void MoveableDO::RestoreObject() {
    DamageableObject::RestoreObject();
    // Until OnCreate has run, InitialPos holds no recorded place.
    if (IsCreated()) GetTransform().SetLocalPosition(InitialPos);
}

} // namespace Zelvan
