/*
 * Poses the wheel model by its spin alone and lets damage shift the model itself, since the late
 * frame here never sets its position.
 */
#include "vehicles/wheels/BikeWheel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "vehicles/base/VehicleController.h"

namespace Zelvan {

DEFINE_TYPE(BikeWheel) {}

void BikeWheel::OnLateFrame() {
    if (!Vehicle->VehicleIsVisible() || !WheelView) return;
    ReadPose();
    WheelView->SetLocalRotation(Spin());
}

void BikeWheel::MoveObject(Vec3 damageVelocity) {
    Wheel::MoveObject(damageVelocity);
    if (WheelView) WheelView->SetLocalPosition(WheelView->LocalPosition() + damageVelocity);
}

void BikeWheel::RestoreObject() {
    Wheel::RestoreObject();
    // The base puts the model back only if it had come off, so shifts from MoveObject are undone
    // here.
    if (WheelView) WheelView->SetLocalPosition(_initialViewPosition);
}

} // namespace Zelvan
