#pragma once

#include <array>

#include "editor/core/windows/VireComponent.h"
#include "engine/core/Event.h"
#include "engine/math/Geometry.h"
#include "engine/render/PropertyBlock.h"

class BoxCollider;
class Button;
class Camera;
class Material;
class MeshRenderer;

namespace Quorvex::Vircom {
class IAnimationInfo;
class IVireCamera;
class VireCamera;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class RuntimeHandlesComponent;

/// The axis cross in a corner of a scene window. A click on an arm turns the view to that side, and one on the centre
/// switches the projection. The camera beside it draws it into a texture, which is then laid over the window.
/// Its object stands at the world's origin, with unit scale.
class SceneGizmo : public Vircom::VireComponent {
    DECLARE_TYPE(SceneGizmo, Vircom::VireComponent)

public:
    Ref<Button> BtnProjection; ///< Optional; its label names the projection.
    Ref<Transform> Pivot;      ///< What the view turns about.
    Vec2 Size{96.f, 96.f};     ///< Pixels.
    /// This point of the gizmo lies on that point of the view; both are shares, from the top left.
    Vec2 PivotPoint{1.f, 0.f}, Anchor{1.f, 0.f};
    Vec3 Up = Vec3::Up;
    Ref<RuntimeHandlesComponent> Appearance;

    Event<> OrientationChanging, OrientationChanged, ProjectionChanged;

    bool IsOrthographic() const;
    void SetIsOrthographic(bool orthographic);
    Color TextColor() const { return m_textColor; }
    void SetTextColor(Color color);
    /// The part under the pointer: an axis direction, (1, 1, 1) for the centre, or zero.
    Vec3 SelectedAxis() const { return m_selectedAxis; }
    /// Acts on that part.
    void Click();
    /// Asks for a redraw.
    void DoSceneGizmo() { m_projectionChanged = true; }

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnWindowDeactivated() override { ReleasePointer(); }

private:
    // SceneGizmo.cpp: drawing.
    Camera& WindowCamera() const;
    Vec3 GizmoPosition() const;
    Vec2 PixelSize() const;
    void SetUpCamera();
    void CreateOutput();
    void Init();
    Routine RefreshOnceSettled();
    void UpdateLayout();
    bool Sync();
    bool FadeArms(float step);
    void RefreshCommandBuffer();
    void OnCommandBufferRefresh(Vircom::IVireCamera& camera);
    void RestWhenIdle();

    // SceneGizmoPointer.cpp
    void CreateColliders();
    void UpdateColliders(bool enabled);
    Vec2 PointerOnGizmo() const;
    Vec3 HitTest() const;
    void TrackPointer();
    void Highlight(Vec3 axis);
    void ChangeOrientation(Vec3 direction);

    Ref<Camera> m_camera;
    float m_scale = 0.f;
    Rect m_cameraPixelRect;
    std::array<PropertyBlock, 6> m_propertyBlocks;
    Vec3 m_alphas = Vec3::One; ///< Of the three pairs of arms.
    float m_animationDuration = 0.2f;
    bool m_mouseOver = false;
    Vec3 m_selectedAxis;
    Ref<SceneObject> m_collidersGO;
    std::array<Ref<BoxCollider>, 7> m_colliders;
    std::shared_ptr<Vircom::IAnimationInfo> m_rotateAnimation;
    bool m_isTurning = false;
    bool m_projectionChanged = false;
    Color m_textColor = Color::White;
    std::shared_ptr<Material> m_material;
    Ref<MeshRenderer> m_output;
    Ref<Vircom::IVireCamera> m_vireCamera;     ///< Draws the output over the window.
    Ref<Vircom::VireCamera> m_vireGizmoCamera; ///< Draws the gizmo into the texture.
    bool m_disableCamera = false;              ///< Whether the texture holds the latest recording.
};

/// Turns the release of the pointer into a click on the gizmo.
class SceneGizmoInput : public Component {
    DECLARE_TYPE(SceneGizmoInput, Component)

public:
    Ref<SceneGizmo> m_sceneGizmo; ///< Left empty, the one beside it.

    void OnStart() override;
    void OnFrame() override;
};

} // namespace Quorvex::Gripworks
