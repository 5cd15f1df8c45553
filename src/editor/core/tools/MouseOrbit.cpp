/*
 * Turns a camera and then sets it back from its target along the new forward direction, at a
 * distance that is measured at the start and scaled by zooming.
 */
#include "editor/core/tools/MouseOrbit.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(MouseOrbit) {
    FIELDS(Target, SecondaryTarget, Distance, DistanceMin, DistanceMax, XSpeed, YSpeed);
    FIELDS(CanOrbit, CanZoom, ChangeOrthographicSizeOnly);
}

void MouseOrbit::OnCreate() { m_camera = GetComponent<Camera>(); }

void MouseOrbit::OnStart() {
    if (Target && m_camera) Distance = ::Distance(Target->Position(), GetTransform().Position());
}

void MouseOrbit::Zoom(float deltaZ) {
    constexpr float smallestSize = 0.01f;
    // Zeroed instead of returning, because the position below must still follow a rotation made by
    // `Orbit`.
    if (!CanZoom) deltaZ = 0.f;
    if (m_camera->Orthographic) {
        m_camera->OrthographicSize = Math::Max(m_camera->OrthographicSize * (1.f - deltaZ), smallestSize);
        if (ChangeOrthographicSizeOnly) return;
    }
    // A distance of 5 with a delta of 0.1 becomes 4.5; a delta of 1 or more ends at `DistanceMin`.
    Distance = Math::Clamp(Distance * (1.f - deltaZ), DistanceMin, DistanceMax);
    GetTransform().SetPosition(Target->Position() - GetTransform().Forward() * Distance);
}

void MouseOrbit::Orbit(float deltaX, float deltaY, float deltaZ) {
    if (!CanOrbit) deltaX = deltaY = 0.f;
    if (!m_camera || (deltaX == 0.f && deltaY == 0.f && deltaZ == 0.f)) return;
    const Quat yaw = Quat::AngleAxis(-deltaX * XSpeed, Vec3::Up), pitch = Quat::AngleAxis(deltaY * YSpeed, Vec3::Right);
    // Yaw on the left turns about the world's up axis, pitch on the right about the camera's own
    // right axis.
    GetTransform().SetRotation(yaw * GetTransform().Rotation() * pitch);
    Zoom(deltaZ);
}

} // namespace Quorvex::Vircom
