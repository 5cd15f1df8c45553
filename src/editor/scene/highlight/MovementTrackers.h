#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Geometry.h"

namespace Quorvex::Vircom {
class IVire;
class RuntimeWindow;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

/// Tells whether the editor's pointer has moved between two calls of `Track`.
class PointerMovementTracker {
public:
    bool IsMoving() const { return m_isMoving; }
    void Track(Vircom::IVire& editor);

private:
    Vec2 m_prevPointer;
    bool m_isMoving = false;
};

/// A window's camera counts as moving while it is navigated or the pointer is elsewhere, and for a moment after.
class CameraMovementTracker {
public:
    Vircom::RuntimeWindow* ActiveWindow() const { return m_activeWindow; }
    /// The switch itself is no movement.
    void SetActiveWindow(Vircom::RuntimeWindow* window);
    bool IsMoving() const { return m_isMoving; }
    void Track(Vircom::IVire& editor);

private:
    ::Ray Ray() const;

    Ref<Vircom::RuntimeWindow> m_activeWindow;
    ::Ray m_prevRay;
    float m_cooldownTime = 0.f;
    bool m_isMoving = false;
};

} // namespace Quorvex::Gripworks
