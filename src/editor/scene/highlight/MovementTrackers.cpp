/*
 * Compares the pointer, or the active window's view ray, with the value last recorded as a
 * movement and keeps the answer for `IsMoving`.
 */
#include "editor/scene/highlight/MovementTrackers.h"

#include "editor/core/input/IInput.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

void PointerMovementTracker::Track(Vircom::IVire& editor) {
    const Vec2 pointer = editor.Input().GetPointerXY(0).XY();
    m_isMoving = !Nearly(pointer, m_prevPointer);
    // Left alone while the pointer counts as still, so a drift too slow to show between two calls
    // adds up until it does.
    if (m_isMoving) m_prevPointer = pointer;
}

void CameraMovementTracker::SetActiveWindow(Vircom::RuntimeWindow* window) {
    if (m_activeWindow == window) return;
    m_activeWindow = window;
    if (window) m_prevRay = Ray();
}

::Ray CameraMovementTracker::Ray() const {
    // Without a camera the recorded ray comes back, which `Track` reads as standing still.
    const Camera* camera = m_activeWindow->Camera();
    return camera ? ::Ray(camera->GetTransform().Position(), camera->GetTransform().Forward()) : m_prevRay;
}

void CameraMovementTracker::Track(Vircom::IVire& editor) {
    constexpr float cooldownSeconds = 0.2f;
    if (!m_activeWindow) return;
    const ::Ray ray = Ray();
    const bool isStill = Nearly(ray.Origin, m_prevRay.Origin) && Nearly(ray.Direction, m_prevRay.Direction);
    if (isStill && !editor.Tools().IsViewing() && m_activeWindow->IsPointerOver()) {
        // Motion last seen at 3.0 s sets the cooldown to 3.2 s: a still camera counts as moving at
        // 3.1 s and as resting from 3.2 s on.
        if (Time::Now() >= m_cooldownTime) m_isMoving = false;
        return;
    }
    m_prevRay = ray;
    m_isMoving = true;
    m_cooldownTime = Time::Now() + cooldownSeconds;
}

} // namespace Quorvex::Gripworks
