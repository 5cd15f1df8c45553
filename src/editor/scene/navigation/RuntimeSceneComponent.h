#pragma once

#include "editor/scene/navigation/IRuntimeSceneComponent.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"
#include "engine/math/Quat.h"

namespace Quorvex::Vircom {
class IAnimationInfo;
}

namespace Quorvex::Gripworks {

/// Moves a scene window's camera about its pivot: orbit, zoom, pan, flight and focus. A binding beside it calls one
/// of these late in every frame. All of them do nothing while the orientation gizmo is turning the camera.
class RuntimeSceneComponent : public RuntimeSelectionComponent, public IRuntimeSceneComponent {
    DECLARE_TYPE(RuntimeSceneComponent, RuntimeSelectionComponent)

public:
    /// The cursors for orbiting, panning and flying; left empty, the standard ones.
    std::shared_ptr<Texture2D> ViewTexture, MoveTexture, FreeMoveTexture;
    Ref<RectTransform> m_sceneGizmoTransform;
    bool m_isSceneGizmoEnabled = true;
    Ref<Gripworks::SceneGizmo> m_sceneGizmo; ///< Left empty, the one below it, if any.

    Plane DragPlane;
    Vec2 LastMousePosition;

    RectTransform* SceneGizmoTransform() const override { return m_sceneGizmoTransform; }
    bool IsSceneGizmoEnabled() const override { return m_isSceneGizmoEnabled && m_sceneGizmo; }
    void SetIsSceneGizmoEnabled(bool enabled) override;
    Gripworks::SceneGizmo* SceneGizmo() const override { return m_sceneGizmo; }
    ::SceneObject& SceneObject() const override { return Object(); }
    IRuntimeSelectionComponent& SelectionComponent() override { return *this; }
    bool IsInputLocked() const { return m_lockInput; }

    void SetPivot(Vec3 pivot) override;
    void SetCameraPosition(Vec3 position) override;
    void SetIsOrthographic(bool orthographic) override;
    void SetCameraPositionAndPivot(Vec3 position, Vec3 pivot) override;
    void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove);
    static Vec3 CenterPoint(std::span<const Vec3> vectors);

    /// `rotation` aims it, in the camera's space. The camera stays put for a squared distance below `epsilonSq`.
    virtual void Zoom(float deltaZ, Quat rotation, float epsilonSq = 0.0001f);
    /// Degrees, and a zoom.
    virtual void Orbit(float deltaX, float deltaY, float deltaZ);
    /// Grabs the point under the pointer, which `Pan` then keeps under it.
    virtual void BeginPan(Vec2 mousePosition);
    virtual void Pan(Vec2 mousePosition);
    /// `move` is right, ahead and up. Without arguments it lets the smoothing run out.
    virtual void FreeMove(Vec2 rotate = {}, Vec3 move = {}, float forward = 0.f);
    void Focus(FocusMode mode = FocusMode::Default) override;
    void Focus(Vec3 objPosition, float objSize) override;

    void OnStart() override;
    void OnFrame() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;

private:
    Transform& Eye() const;
    float HalfFovSine() const;
    void WireGizmo();
    void AdoptCameraPose();
    void FollowFocusedObject();
    void FadeGrid();
    bool IsGridCloseToCamera() const;
    void OnSceneGizmoOrientationChanging();
    void OnSceneGizmoOrientationChanged();
    void OnSceneGizmoProjectionChanged();

    /// Pulls `position` back inside the bounding sphere, along the line from `origin`; true when it had to.
    bool ClampPosition(Vec3 origin, Vec3& position) const;
    void RecalculateOrbitDistance(Vec3 position) { m_orbitDistance = Distance(Pivot(), position); }
    void TurnTarget(Vec2 degrees);
    std::optional<Vec3> PointOnDragPlane(Vec2 screenPoint) const;
    Vec3 FlightStep(Vec3 move, float forward);
    void RecentrePivots();
    std::vector<Transform*> FocusTargets(FocusMode mode);
    void AnimateFocus(float distance, float objSize);

    float m_orbitDistance = 5.f;
    /// Where the camera is heading.
    Quat m_targetRotation;
    Vec3 m_targetPosition;
    Quat m_prevCamRotation{0.f, 0.f, 0.f, 0.f};
    Vec3 m_prevCamPosition;
    bool m_lockInput = false;
    std::shared_ptr<Vircom::IAnimationInfo> m_focusAnimation;
    Ref<Transform> m_autoFocusTransform;
};

} // namespace Quorvex::Gripworks
