#pragma once

class RectTransform;
class SceneObject;

namespace Quorvex::Gripworks {

class IRuntimeSelectionComponent;
class SceneGizmo;

/// The navigation settings of one scene window.
class IRuntimeSceneComponent {
public:
    virtual ~IRuntimeSceneComponent() = default;

    bool CanPan = true, CanZoom = true, CanRotate = true, CanFreeMove = true;
    bool ChangeOrthographicSizeOnly = false; ///< An orthographic zoom or focus leaves the camera's distance alone.
    bool ConstantZoomSpeed = false;          ///< Otherwise it grows with the distance to the pivot.
    bool RotationInvertX = false, RotationInvertY = false;
    float BoundingSphereRadius = 10000.f; ///< Metres from the world's origin that the camera may go.
    float MinOrthoSize = 0.01f, MaxOrthoSize = 10000.f;
    float ZoomSensitivity = 1.f, MoveSensitivity = 1.f, RotationSensitivity = 1.f;
    float FreeMovementSmoothSpeed = 10.f, FreeRotationSmoothSpeed = 10.f; ///< Per second; 0 for no smoothing.

    // Other names for two of those.
    bool CanOrbit() const { return CanRotate; }
    void SetCanOrbit(bool canOrbit) { CanRotate = canOrbit; }
    float ZoomSpeed() const { return ZoomSensitivity; }
    void SetZoomSpeed(float speed) { ZoomSensitivity = speed; }

    virtual RectTransform* SceneGizmoTransform() const = 0;
    virtual bool IsSceneGizmoEnabled() const = 0;
    virtual void SetIsSceneGizmoEnabled(bool enabled) = 0;
    virtual Gripworks::SceneGizmo* SceneGizmo() const = 0;
    virtual ::SceneObject& SceneObject() const = 0;
    /// The same component, as the window's selection service and pivot.
    virtual IRuntimeSelectionComponent& SelectionComponent() = 0;
};

} // namespace Quorvex::Gripworks
