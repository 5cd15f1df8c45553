/*
 * Draws the axis cross in two stages. The gizmo's own camera renders recorded commands into a
 * texture, and a quad under the window's camera, drawn by a second command camera, lays that
 * texture over the view. OnFrame copies the window camera's rotation, size and depth, fades arms,
 * and records again when something changed; otherwise the gizmo's camera may rest. AwakeOverride
 * builds the parts, while Init connects the overlay and runs again at each later enabling.
 */
#include "editor/scene/gizmo/SceneGizmo.h"

#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/IRenderPipelineCameraUtility.h"
#include "editor/rendering/IRenderersCache.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/IVireGraphicsLayer.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/rendering/VireCamera.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float GizmoDistance = 5.f; ///< Metres ahead of its camera.
/// An arm that points at the viewer more nearly than this fades out.
constexpr float HeadOn = 0.9f;
/// Less than the graphics layer's, so that the picture is drawn before the layer shows it.
constexpr float DepthStep = 0.5f;

} // namespace

DEFINE_TYPE(SceneGizmo) { FIELDS(BtnProjection, Pivot, Size, PivotPoint, Anchor, Up, Appearance, m_textColor); }

// Needs a window that has a camera; OnFrame checks both before it calls anything that comes here.
Camera& SceneGizmo::WindowCamera() const { return *Ref(Window() ? Window()->Camera() : nullptr); }
// The object takes the window camera's rotation but not its position, so this point stays in the
// middle of the gizmo's picture while the unrotated arms show the world's axes.
Vec3 SceneGizmo::GizmoPosition() const { return GetTransform().TransformPoint(Vec3::Forward * GizmoDistance); }
// A size of 96 at a scale of 1.5 gives 144 pixels. Both the texture and the pointer test use this,
// so they agree on the area.
Vec2 SceneGizmo::PixelSize() const { return Size * Appearance->SceneGizmoScale(); }
bool SceneGizmo::IsOrthographic() const { return m_camera->Orthographic; }

// The order matters: the output reads the near plane of the camera made before it, and Sync needs
// both the camera and the material. The stored scale is still zero, so this first Sync also
// creates the texture.
void SceneGizmo::AwakeOverride() {
    RuntimeHandlesComponent::InitializeIfRequired(Appearance);
    if (!Pivot) Pivot = &GetTransform();
    SetUpCamera();
    CreateColliders();
    CreateOutput();
    Sync();
    // Alphas run from 0 to 1, so a step of 1 puts them at their goal without a visible fade.
    FadeArms(1.f);
    if (BtnProjection) {
        BtnProjection->OnClick.Subscribe(this, [this] { SetIsOrthographic(!WindowCamera().Orthographic); });
        SetTextColor(m_textColor);
    }
    Object().GetOrAddComponent<SceneGizmoInput>();
}

void SceneGizmo::SetUpCamera() {
    m_camera = &Object().GetOrAddComponent<Camera>();
    m_camera->Clear = CameraClear::SolidColor;
    m_camera->BackgroundColor = Color::Clear;
    m_camera->Orthographic = WindowCamera().Orthographic;
    m_camera->Viewport = {0.f, 0.f, 1.f, 1.f};
    // No scene layer is drawn; the picture comes from the recorded command buffer alone.
    m_camera->CullingMask = 0;
    m_camera->DrawsShadows = m_camera->DrawsFog = false;
    if (auto* utility = IOC::Resolve<IRenderPipelineCameraUtility>()) {
        utility->SetBackgroundColor(*m_camera, Color::Clear);
        utility->EnablePostProcessing(*m_camera, false);
        utility->ResetCullingMask(*m_camera);
        utility->PostProcessingEnabled.Subscribe(this, [this](Camera& camera, bool) {
            // The event reports other cameras too, and only the window's own affects this layout.
            if (&camera != Window()->Camera()) return;
            UpdateLayout();
            RefreshCommandBuffer();
        });
    }
    // Set once a render has begun, this lets RestWhenIdle switch the camera off; before that the
    // texture could still hold an older picture.
    m_camera->BeforeRender.Subscribe(this, [this] { m_disableCamera = true; });
    m_vireGizmoCamera = &Object().AddComponent<VireCamera>();
    m_vireGizmoCamera->SetEvent(CameraEvent::BeforeImageEffects);
    m_vireGizmoCamera->CommandBufferRefresh.Subscribe(this, &SceneGizmo::OnCommandBufferRefresh);
}

// The quad is a child of the window's camera and not of the gizmo, so OnDestroyOverride has to
// destroy it separately.
void SceneGizmo::CreateOutput() {
    m_material = Material::Create("Quorvex/Gripworks/RawImage");
    SceneObject& output = WindowCamera().Object().CreateChild("SceneGizmoOutput");
    output.GetTransform().SetLocalPosition(Vec3::Forward * m_camera->NearClip);
    output.AddComponent<MeshFilter>().SharedMesh = RuntimeHandlesComponent::CreateRawImageMesh();
    m_output = &output.AddComponent<MeshRenderer>();
    m_output->SetSharedMaterial(m_material);
    // Only the editor camera draws it, and nothing picks it.
    m_output->ForceRenderingOff = true;
    m_output->HideFlags = ::HideFlags::HideAndDontSave;
}

void SceneGizmo::OnEnable() {
    // The first enabling comes before the start, and OnStart then calls Init itself; later ones
    // must restore what OnDisable removed.
    if (IsStarted()) Init();
}

void SceneGizmo::OnStart() {
    VireComponent::OnStart();
    if (!m_camera) return;
    // The window's projection may have changed since AwakeOverride. Going through the setter also
    // updates the label and tells the listeners.
    if (IsOrthographic() != WindowCamera().Orthographic) SetIsOrthographic(WindowCamera().Orthographic);
    Init();
    StartRoutine(RefreshOnceSettled());
}

// Records again on each of the next two frames, which also wakes the camera if it has gone to rest
// in between.
Routine SceneGizmo::RefreshOnceSettled() {
    for (int frame = 0; frame < 2; ++frame) {
        co_await NextFrame{};
        RefreshCommandBuffer();
    }
}

void SceneGizmo::Init() {
    IVireGraphics* graphics = IOC::Resolve<IVireGraphics>();
    if (!Window() || !graphics || !m_output) return;
    const auto* layer = Window()->IOCContainer().Resolve<IVireGraphicsLayer>();
    // A graphics layer's camera takes precedence, and the window's own camera serves where there
    // is none.
    Camera* camera = layer && layer->Camera() ? layer->Camera()->Camera() : Window()->Camera();
    if (!camera) return;
    FadeArms(1.f);
    m_vireCamera = graphics->CreateCamera(*camera, CameraEvent::AfterImageEffects, false, true);
    // Rendering of the quad is forced off, so it appears only through this cache.
    m_vireCamera->RenderersCache()->Add(*m_output, true, false);
    m_vireCamera->RefreshCommandBuffer();
    RefreshCommandBuffer();
    if (BtnProjection) BtnProjection->Object().SetActive(true);
}

void SceneGizmo::OnDisable() {
    if (m_vireCamera) std::exchange(m_vireCamera, nullptr)->Destroy();
    if (BtnProjection) BtnProjection->Object().SetActive(false);
    ReleasePointer();
}

void SceneGizmo::OnDestroyOverride() {
    Destroy(m_vireGizmoCamera);
    if (m_output) Destroy(&m_output->Object());
}

// Stores the rectangle and scale that Sync compares against, then makes a new texture of the
// gizmo's pixel size. The material must be given the new texture each time, or it would go on
// showing the old one.
void SceneGizmo::UpdateLayout() {
    m_cameraPixelRect = WindowCamera().PixelRect();
    m_scale = Appearance->SceneGizmoScale();
    const Vec2 size = PixelSize();
    m_camera->TargetTexture = std::make_shared<RenderTexture>(int(size.x), int(size.y), 24,
                                                              Math::Max(RenderPipelineInfo::MSAASampleCount(), 1));
    m_camera->TargetTexture->Filter = FilterMode::Point;
    m_material->SetMainTexture(m_camera->TargetTexture);
    m_material->SetFloat("_Width", size.x);
    m_material->SetFloat("_Height", size.y);
    m_material->SetVector("_PivotAndAnchor", {PivotPoint.x, PivotPoint.y, Anchor.x, Anchor.y});
}

// Works out all three differences before acting on any, so that one change cannot hide another.
// The depth is written within its own comparison. The result tells OnFrame to record again.
bool SceneGizmo::Sync() {
    const Camera& view = WindowCamera();
    const bool resized = view.PixelRect() != m_cameraPixelRect || Appearance->SceneGizmoScale() != m_scale;
    const bool turned = !Nearly(view.GetTransform().Rotation(), GetTransform().Rotation());
    const bool reordered = std::exchange(m_camera->Depth, view.Depth + DepthStep) != view.Depth + DepthStep;
    if (resized) UpdateLayout();
    if (turned) GetTransform().SetRotation(view.GetTransform().Rotation());
    return resized || turned || reordered;
}

// Moves each axis pair towards hidden or visible and reports whether any alpha moved. A forward of
// (0, -0.39, 0.92) exceeds the limit on z, so the z arms fade; at (0, -0.5, 0.87) they return. The
// limit lies about 26 degrees from the axis.
bool SceneGizmo::FadeArms(float step) {
    const Vec3 before = m_alphas, facing = Abs(WindowCamera().GetTransform().Forward());
    for (int axis = 0; axis < 3; ++axis)
        m_alphas[axis] = Math::MoveTowards(m_alphas[axis], facing[axis] > HeadOn ? 0.f : 1.f, step);
    return m_alphas != before;
}

void SceneGizmo::OnFrame() {
    if (!m_camera || !Appearance || !Window() || !Window()->Camera()) return;
    const bool changed = Sync();
    // With a duration of 0.2 seconds, a frame of 0.02 seconds moves an alpha by 0.1, so a full
    // fade takes ten frames. Unscaled time keeps it going while the game is paused.
    const bool faded = FadeArms(Time::UnscaledDelta() / m_animationDuration);
    // The exchange stands first so that the request is cleared even when another reason would
    // already cause the redraw.
    if (std::exchange(m_projectionChanged, false) || changed || faded || m_mouseOver) RefreshCommandBuffer();
    else RestWhenIdle();
    TrackPointer();
}

// The texture keeps the last picture, so the camera need not draw while nothing changes.
void SceneGizmo::RestWhenIdle() {
    // Under a ScriptableFull pipeline the camera stays enabled.
    if (m_disableCamera && RenderPipelineInfo::Type() != RPType::ScriptableFull) m_camera->SetEnabled(false);
}

// Wakes the camera and clears the flag before recording, so it cannot rest again until it has
// rendered the new commands.
void SceneGizmo::RefreshCommandBuffer() {
    if (!m_camera || !m_vireGizmoCamera) return;
    m_camera->SetEnabled(true);
    m_disableCamera = false;
    m_vireGizmoCamera->RefreshCommandBuffer();
}

void SceneGizmo::OnCommandBufferRefresh(IVireCamera& camera) {
    if (!Appearance) return;
    Appearance->DoSceneGizmo(*camera.VireCommandBuffer(), m_propertyBlocks, *m_camera, GizmoPosition(), Quat::Identity,
                             m_selectedAxis, Appearance->SceneGizmoScale(), m_textColor, m_alphas.x, m_alphas.y,
                             m_alphas.z);
}

// Changes both cameras together, so the cross has the same projection as the scene. The flag
// leaves the redraw to the next OnFrame.
void SceneGizmo::SetIsOrthographic(bool orthographic) {
    m_projectionChanged = true;
    m_camera->Orthographic = WindowCamera().Orthographic = orthographic;
    if (Text* label = BtnProjection ? BtnProjection->GetComponentInChildren<Text>() : nullptr)
        label->Content = orthographic ? "Ortho" : "Persp";
    ProjectionChanged.Raise();
}

void SceneGizmo::SetTextColor(Color color) {
    m_textColor = color;
    if (Text* label = BtnProjection ? BtnProjection->GetComponentInChildren<Text>() : nullptr) label->Color = color;
    RefreshCommandBuffer();
}

} // namespace Quorvex::Gripworks
