/*
 * Gives the camera mount's local pose for a vehicle's size. `Init` has to run first: it turns the
 * markers into stored poses, which the two getters then blend. First-person views stay at the
 * mount's origin.
 */
#include "vehicles/camera/CameraPreset.h"

#include "engine/scene/Transform.h"

namespace Zelvan {

void CameraPreset::Init() {
    if (!IsFirstPerson) {
        if (MinCameraLocalPosition) {
            GetMinLocalPosition = MinCameraLocalPosition->LocalPosition();
            GetMinLocalRotation = MinCameraLocalPosition->LocalRotation();
        }
        // Without a large-vehicle marker the small pose serves every size, so the minimum must be
        // read first.
        GetMaxLocalPosition = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalPosition() : GetMinLocalPosition;
        GetMaxLocalRotation = MaxCameraLocalPosition ? MaxCameraLocalPosition->LocalRotation() : GetMinLocalRotation;
    }
    for (Transform* marker : {MinCameraLocalPosition.Get(), MaxCameraLocalPosition.Get()})
        if (marker) Destroy(&marker->Object());
}

Vec3 CameraPreset::GetLocalPosition(float size) const {
    if (IsFirstPerson) return Vec3::Zero;
    // With the default sizes of 5 and 40, a size of 22.5 lies halfway.
    return Lerp(GetMinLocalPosition, GetMaxLocalPosition,
                Math::InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, size));
}

Quat CameraPreset::GetLocalRotation(float size) const {
    if (IsFirstPerson) return Quat::Identity;
    return Lerp(GetMinLocalRotation, GetMaxLocalRotation,
                Math::InverseLerp(MinTargetVehicleSize, MaxTargetVehicleSize, size));
}

} // namespace Zelvan
