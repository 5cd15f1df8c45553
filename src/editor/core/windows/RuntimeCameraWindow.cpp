/*
 * Fits a camera to a window's rectangle and prepares it for the editor. On creation or a change of
 * camera, the layers it draws are limited and it is registered with the graphics service; on
 * removal both are undone. Each frame TryResize compares the view's rectangle and position with
 * the last ones and, on a change, goes through HandleResize to ResizeCamera, which sets the
 * viewport and raises CameraResized.
 */
#include "editor/core/windows/RuntimeCameraWindow.h"

#include "editor/core/services/IOC.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/rendering/RenderTextureCamera.h"
#include "editor/rendering/VireGraphicsLayer.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(RuntimeCameraWindow) { FIELDS(RenderTextureUsage, m_camera); }

void RuntimeCameraWindow::SetCamera(::Camera* camera) {
    if (m_camera == camera) return;
    // The old camera is released while m_camera still points to it, because both calls work on
    // that field.
    if (m_camera && m_editor) {
        ResetCullingMask();
        UnregisterGraphicsCamera();
    }
    m_camera = camera;
    // Before creation the camera is only stored; AwakeOverride sets it up once the editor is
    // known.
    if (!camera || !m_editor) return;
    SetCullingMask();
    if (WindowType() == RuntimeWindowType::Scene) RegisterGraphicsCamera();
    RenderPipelineInfo::XRFix(*camera);
    camera->Depth = float(m_cameraDepth);
}

void RuntimeCameraWindow::SetCameraDepth(int depth) {
    m_cameraDepth = depth;
    if (m_camera) m_camera->Depth = float(depth);
}

IVireCamera* RuntimeCameraWindow::GetGraphicsCamera() {
    // The layer is looked up in the window's own container, so each window can have its own; it is
    // used even when m_camera is null.
    if (auto* layer = IOCContainer().Resolve<IVireGraphicsLayer>()) return layer->Camera();
    auto* graphics = IOC::Resolve<IVireGraphics>();
    if (!graphics || !m_camera) return nullptr;
    return graphics->GetOrCreateCamera(*m_camera, CameraEvent::AfterOpaqueAndSky, false, false);
}

void RuntimeCameraWindow::AwakeOverride() {
    RuntimeWindow::AwakeOverride();
    if (RenderPipelineInfo::Type() != RPType::Standard) DestroyImmediate(GetComponent<VireGraphicsLayer>());
    // A camera given later is set up by SetCamera, since m_editor is already filled in.
    if (!m_camera) return;

    CreateWindowBackground();
    // Off never keeps the texture, On does, and UsePipelineSettings follows
    // ForceUseRenderTextures.
    const bool usesTexture = RenderTextureUsage == Vircom::RenderTextureUsage::On ||
                             (RenderTextureUsage == Vircom::RenderTextureUsage::UsePipelineSettings &&
                              RenderPipelineInfo::ForceUseRenderTextures);
    // The base call may already have added a Pointer; that looks for this component again in its
    // OnStart.
    if (!usesTexture) DestroyImmediate(m_camera->GetComponent<RenderTextureCamera>());
    RenderPipelineInfo::XRFix(*m_camera);
    SetCullingMask();
    RegisterGraphicsCamera();
}

void RuntimeCameraWindow::OnDestroyOverride() {
    RuntimeWindow::OnDestroyOverride();
    if (!m_camera) return;
    // The visible layers come from the editor, which may be gone by now; unregistering resolves
    // its own service and does not need it.
    if (m_editor) ResetCullingMask();
    UnregisterGraphicsCamera();
}

void RuntimeCameraWindow::CreateWindowBackground() {
    // Only the alpha goes to zero: the image itself stays, as it is what catches the pointer.
    if (auto* image = GetComponent<Image>()) image->SetAlpha(0.f);
}

void RuntimeCameraWindow::RegisterGraphicsCamera() {
    if (auto* graphics = IOC::Resolve<IVireGraphics>(); graphics && m_camera) graphics->RegisterCamera(*m_camera);
}

void RuntimeCameraWindow::UnregisterGraphicsCamera() {
    if (auto* graphics = IOC::Resolve<IVireGraphics>(); graphics && m_camera) graphics->UnregisterCamera(*m_camera);
}

LayerMask RuntimeCameraWindow::VisibleLayers() const {
    const CameraLayerSettings layers = m_editor->CameraLayerSettings();
    return layers.RaycastMask() | Layers::Bit(layers.AllScenesLayer);
}

void RuntimeCameraWindow::SetCullingMask(::Camera& camera) { camera.CullingMask &= VisibleLayers(); }

// Switches on all layers outside the visible set, whatever the camera had before. With four
// layers, visible 0011 and a camera mask of 0110, SetCullingMask leaves 0010 and this then gives
// 1110.
void RuntimeCameraWindow::ResetCullingMask(::Camera& camera) { camera.CullingMask |= ~VisibleLayers(); }

void RuntimeCameraWindow::TryResize() {
    const RectTransform* view = ViewRoot();
    // The position is compared as well, because a window that is moved without a change of size
    // still needs its viewport moved.
    if (!m_camera || !view || (view->LocalRect() == m_rect && Nearly(view->Position(), m_position))) return;
    HandleResize();
    m_rect = view->LocalRect();
    m_position = view->Position();
}

void RuntimeCameraWindow::HandleResize() {
    if (!m_camera || !ViewRoot() || !Canvas()) return;
    const ::Camera* canvasCamera = Canvas()->EventCamera();
    // A canvas in the world has no fixed screen rectangle, and a camera that draws the canvas
    // itself would have its viewport derived from its own output.
    if (Canvas()->RenderMode() == CanvasMode::World || canvasCamera == m_camera.Get()) return;
    const auto [bottomLeft, topLeft, topRight, bottomRight] = ViewRoot()->WorldCorners();
    const auto onScreen = [&](Vec3 corner) { return RectTransform::WorldToScreenPoint(canvasCamera, corner); };
    // Corners at (100, 50), (100, 350) and (500, 350) on the screen make a viewport of 400 by 300
    // at (100, 50).
    ResizeCamera(Rect::FromMinMax(onScreen(bottomLeft), {onScreen(topRight).x, onScreen(topLeft).y}));
}

void RuntimeCameraWindow::ResizeCamera(Rect pixelRect) {
    m_camera->SetPixelRect(pixelRect);
    // Raised after the change, so listeners read the new rectangle from the camera.
    CameraResized.Raise();
}

} // namespace Quorvex::Vircom
