/*
 * Makes a trimmed copy of the window's camera and keeps it in step with the original. OnCreate
 * builds the copy if the graphics service and a window camera exist, gives it a VireCamera to draw
 * through, and picks an output: a render texture shown as an overlay, a camera stacked by the
 * pipeline, or a plain camera that clears depth only. From then on enabling, starting, resizing
 * and each late frame copy the view settings across.
 */
#include "editor/rendering/VireGraphicsLayer.h"

#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeCameraWindow.h"
#include "editor/rendering/IRenderPipelineCameraUtility.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/InactiveScope.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/rendering/RenderTextureCamera.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom {
namespace {

bool IsStandardPipeline() { return RenderPipelineInfo::Type() == RPType::Standard; }

void StripToCamera(SceneObject& object) {
    // Loops over a copy of the list, because DestroyImmediate shrinks the original during the
    // loop.
    for (Transform* child : std::vector(object.GetTransform().Children())) DestroyImmediate(&child->Object());
    for (Component* component : std::vector(object.Components())) {
        const bool kept = dynamic_cast<Transform*>(component) || dynamic_cast<Camera*>(component) ||
                          dynamic_cast<RenderTextureCamera*>(component);
        if (!kept) DestroyImmediate(component);
    }
}

} // namespace

DEFINE_TYPE(VireGraphicsLayer) {
    type.Order(-56);
    FIELDS(m_output);
}

void VireGraphicsLayer::OnCreate() {
    m_window = GetComponent<RuntimeCameraWindow>();
    m_window->IOCContainer().RegisterFallback<IVireGraphicsLayer>(this);
    m_window->CameraResized.Subscribe(this, &VireGraphicsLayer::UpdateGraphicsLayerCamera);
    m_graphics = IOC::Resolve<IVireGraphics>();
    // Only reported, the set-up goes on. With a maximum of 4, indexes 0 to 3 pass.
    if (m_window->Index() >= m_window->Editor()->CameraLayerSettings().MaxGraphicsLayers)
        Log::Error("m_editorWindow.Index >= m_editorWindow.Editor.CameraLayerSettings.MaxGraphicsLayers");
    // Without these two there is no copy, and UpdateGraphicsLayerCamera then returns early.
    if (m_graphics && m_window->Camera()) PrepareGraphicsLayerCamera();
}

void VireGraphicsLayer::OnEnable() { UpdateGraphicsLayerCamera(); }

void VireGraphicsLayer::OnStart() { UpdateGraphicsLayerCamera(); }

void VireGraphicsLayer::OnLateFrame() { UpdateGraphicsLayerCamera(); }

void VireGraphicsLayer::OnDestroy() {
    if (m_window) {
        m_window->IOCContainer().UnregisterFallback<IVireGraphicsLayer>(this);
        m_window->CameraResized.Unsubscribe(this);
    }
    if (m_graphicsCamera) m_graphicsCamera->Destroy();
    if (m_camera) Destroy(&m_camera->Object());
    // The overlay material was created by ComposeAsOverlay, so it is destroyed here too.
    if (m_renderTextureCamera && m_renderTextureCamera->OverlayMaterial())
        m_renderTextureCamera->OverlayMaterial()->Destroy();
}

void VireGraphicsLayer::PrepareGraphicsLayerCamera() {
    {
        const InactiveScope trimming(m_window->Camera()->Object());
        CopyWindowCamera();
        m_graphicsCamera = m_graphics->CreateCamera(*m_camera, IsStandardPipeline() ? CameraEvent::BeforeImageEffects
                                                                                    : CameraEvent::AfterOpaqueAndSky);
        ChooseOutput();
    }
    // Switched on last, when trimming and the choice of output are done, so that a half-built copy
    // does not run.
    m_camera->Object().SetActive(true);
}

void VireGraphicsLayer::CopyWindowCamera() {
    ::Camera& original = *m_window->Camera();
    Transform& eye = original.GetTransform();
    // A headset poses every stereo camera itself, so the copy must not inherit that pose as well.
    const bool tracked = m_window->Editor()->IsVR() && original.StereoEnabled;
    // The clone brings the original's other components and children along, which is why
    // StripToCamera follows at once.
    m_camera = &Instantiate(original);
    SceneObject& copy = m_camera->Object();
    StripToCamera(copy);
    // Normally the copy hangs below the original and, with the zero pose set further down, follows
    // it exactly. A tracked copy becomes its sibling instead, placed right after it: index 2 gives
    // 3.
    copy.GetTransform().SetParent(tracked ? eye.Parent() : &eye, false);
    if (tracked) copy.GetTransform().SetSiblingIndex(eye.SiblingIndex() + 1);

    copy.Tag = "Untagged";
    copy.Name = "GraphicsLayerCamera";
    copy.GetTransform().SetLocalPose(Vec3::Zero, Quat::Identity);
    copy.GetTransform().SetLocalScale(Vec3::One);
    m_camera->Depth = original.Depth + 1.f;
    // No scene layer passes a mask of 0, so the copy shows only what its command buffers draw.
    m_camera->CullingMask = 0;
    m_camera->AllowHdr = false;
    m_camera->DrawsShadows = false;
}

void VireGraphicsLayer::ChooseOutput() {
    m_renderTextureCamera = m_camera->GetComponent<RenderTextureCamera>();
    if (m_renderTextureCamera) {
        if (IsRenderTextureWanted()) ComposeAsOverlay();
        else DestroyImmediate(m_renderTextureCamera);
    } else if (!IsStandardPipeline()) {
        // Outside the standard pipeline the choice waits for the frame events. Both handlers
        // unsubscribe themselves on their first call; the first stacks the camera if no render
        // texture is wanted, the second creates one if it is.
        Graphics::BeforeFrame().Subscribe(this, &VireGraphicsLayer::OnBeginFrameRendering);
        Graphics::Overlay().Subscribe(this, &VireGraphicsLayer::OnEndFrameRendering);
    } else if (IsRenderTextureWanted()) {
        CreateRenderTextureCamera();
    } else {
        // Keeps the colours already drawn and clears depth only, so the scene does not hide the
        // overlays.
        m_camera->Clear = CameraClear::Depth;
    }
}

bool VireGraphicsLayer::IsRenderTextureWanted() const {
    const RenderTextureUsage usage = m_window->RenderTextureUsage;
    // On decides alone, UsePipelineSettings leaves it to ForceUseRenderTextures, and any other
    // value means no.
    return usage == RenderTextureUsage::On ||
           (usage == RenderTextureUsage::UsePipelineSettings && RenderPipelineInfo::ForceUseRenderTextures);
}

void VireGraphicsLayer::CreateRenderTextureCamera() {
    const InactiveScope setUp(m_camera->Object());
    m_renderTextureCamera = &m_camera->Object().AddComponent<RenderTextureCamera>();
    const RuntimeWindow* sceneWindow = m_window->Editor()->GetWindow(RuntimeWindowType::Scene);
    m_renderTextureCamera->SetOutputRoot(m_output ? m_output.Get()
                                                  : &RectTransform::Of(sceneWindow ? *sceneWindow : *m_window));
    ComposeAsOverlay();
}

void VireGraphicsLayer::ComposeAsOverlay() {
    m_renderTextureCamera->SetOverlayMaterial(Material::Create("Quorvex/Vircom/RenderTextureOverlay"));
    m_camera->Clear = CameraClear::SolidColor;
    // A transparent background, so that the texture covers the scene only where something was
    // drawn.
    m_camera->BackgroundColor = Color::Clear;
}

void VireGraphicsLayer::OnBeginFrameRendering() {
    Graphics::BeforeFrame().Unsubscribe(this);
    auto* utility = IOC::Resolve<IRenderPipelineCameraUtility>();
    if (utility && m_camera && !IsRenderTextureWanted()) utility->Stack(*m_window->Camera(), *m_camera);
}

void VireGraphicsLayer::OnEndFrameRendering() {
    Graphics::Overlay().Unsubscribe(this);
    if (m_camera && IsRenderTextureWanted()) CreateRenderTextureCamera();
}

void VireGraphicsLayer::UpdateGraphicsLayerCamera() {
    const ::Camera* original = m_window ? m_window->Camera() : nullptr;
    if (!m_camera || !original) return;
    if (m_renderTextureCamera) m_renderTextureCamera->TryResizeRenderTexture(true);
    m_camera->Depth = original->Depth + 1.f;
    m_camera->FieldOfView = original->FieldOfView;
    m_camera->Orthographic = original->Orthographic;
    m_camera->OrthographicSize = original->OrthographicSize;
    m_camera->Viewport = original->Viewport;
    m_camera->SetEnabled(original->Enabled());
    // A window collapsed to, say, 0 by 300 pixels has no usable aspect ratio, so the last good
    // projection stays.
    if (original->PixelWidth() >= 1 && original->PixelHeight() >= 1)
        m_camera->SetProjectionMatrix(original->ProjectionMatrix());
}

} // namespace Quorvex::Vircom
