/*
 * Redirects a camera into a render texture and shows that texture in a UI image, keeping the two
 * matched in size and place. Creation finds or makes the image, then builds the texture and places
 * the output. After that, `OnLateFrame` compares the output rectangle, its position and the screen
 * size with the values stored at the last resize, and redoes only what has changed. In fullscreen
 * mode the texture has the size of the screen; otherwise it has the size of the output in pixels.
 */
#include "editor/rendering/RenderTextureCamera.h"

#include "editor/rendering/RenderPipelineInfo.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace Quorvex::Vircom {
namespace {

// Keeps the texture at a valid size when the output rectangle has collapsed to nothing.
constexpr int SmallestSide = 2;
constexpr int DepthBits = 24;

} // namespace

DEFINE_TYPE(RenderTextureCamera) {
    type.Order(-90);
    FIELDS(m_outputRoot, m_overlayMaterial, m_allowMSAA, m_fullscreen, Output);
}

void RenderTextureCamera::OnCreate() {
    m_camera = GetComponent<::Camera>();
    // The texture then covers just the output, so the camera has to fill all of it. In fullscreen
    // mode the viewport is kept, because it picks out the camera's part of the screen.
    if (!m_fullscreen) m_camera->Viewport = {0.f, 0.f, 1.f, 1.f};
    if (Output) m_outputRoot = &Output->GetRect();
    else CreateOutput();
    SetOutputRoot(m_outputRoot);
    // Needs the camera, the output and the canvas scaler, so it comes after all three have been
    // looked up.
    ResizeRenderTexture();
    ResizeOutput();
}

void RenderTextureCamera::OnLateFrame() { TryResizeRenderTexture(true); }

void RenderTextureCamera::OnDestroy() {
    // The camera is released before the texture is destroyed, and only if it still draws into this
    // one; a target set by someone else stays.
    if (m_camera && m_camera->TargetTexture == m_texture) m_camera->TargetTexture = nullptr;
    if (m_texture) m_texture->Destroy();
    m_texture = nullptr;
    if (Output) Destroy(&Output->Object());
}

void RenderTextureCamera::CreateOutput() {
    RectTransform& rectangle = RectTransform::Create(Object().Name + " Output", m_outputRoot);
    // With the pivot in the bottom left corner, `CoverScreen` can place the image by that corner
    // alone.
    rectangle.SetPivot(Vec2::Zero);
    rectangle.Stretch();
    Output = &rectangle.Object().AddComponent<RawImage>();
    Output->RaycastTarget = false;
    Output->CustomMaterial = m_overlayMaterial;
}

// Looks up canvas and scaler again for the new root. An output that already exists is not moved
// under it.
void RenderTextureCamera::SetOutputRoot(RectTransform* root) {
    m_outputRoot = root;
    m_canvas = root ? root->GetComponentInParent<::Canvas>() : nullptr;
    m_canvasScaler = root ? root->GetComponentInParent<CanvasScaler>() : nullptr;
}

void RenderTextureCamera::SetOverlayMaterial(std::shared_ptr<Material> material) {
    m_overlayMaterial = std::move(material);
    if (Output) Output->CustomMaterial = m_overlayMaterial;
}

void RenderTextureCamera::SetAllowMSAA(bool allow) {
    if (!Output || !m_camera) return;
    m_allowMSAA = allow;
    ResizeRenderTexture();
}

void RenderTextureCamera::SetFullscreen(bool fullscreen) {
    m_fullscreen = fullscreen;
    ResizeOutput();
}

RectTransform* RenderTextureCamera::OutputRectangle() const { return Output ? &Output->GetRect() : nullptr; }

bool RenderTextureCamera::IsOnOverlayCanvas() const {
    return m_canvas && m_canvas->RenderMode() == CanvasMode::ScreenOverlay;
}

bool RenderTextureCamera::TryResizeRenderTexture(bool canResizeOutput) {
    // The counter is used up per call, not per frame: with two instances, a value of 2 lasts for
    // one frame.
    if (SkipFrames > 0) {
        --SkipFrames;
        return false;
    }
    if (!Output || !m_camera) return false;
    const RectTransform& rectangle = Output->GetRect();
    const bool resized =
        rectangle.LocalRect() != m_outputRect || Screen::Width() != m_screenWidth || Screen::Height() != m_screenHeight;
    // On an overlay canvas a changed viewport counts even if `canResizeOutput` is false, because
    // there the image shows the viewport through its UV rectangle.
    const bool displaced = (canResizeOutput && (resized || !Nearly(rectangle.Position(), m_position))) ||
                           (IsOnOverlayCanvas() && Output->UvRect != m_camera->Viewport);
    if (resized) ResizeRenderTexture();
    if (displaced) ResizeOutput();
    return resized || displaced;
}

void RenderTextureCamera::ResizeRenderTexture() {
    if (m_fullscreen) {
        ResizeRenderTexture(Screen::Width(), Screen::Height());
    } else if (Output) {
        // Canvas units become pixels through the scale factor: 400 by 300.4 units at 1.5 give 600
        // by 450.6, rounded to 600 by 451. Without a scaler the factor is 1.
        const Vec2 size = Output->GetRect().Size() * (m_canvasScaler ? m_canvasScaler->ScaleFactor : 1.f);
        ResizeRenderTexture(Math::RoundToInt(size.x), Math::RoundToInt(size.y));
    }
}

void RenderTextureCamera::ResizeRenderTexture(int sizeX, int sizeY) {
    // A change of size or sample count always makes a new texture, so the old one is destroyed and
    // both camera and image are pointed at the new one below.
    if (m_texture) m_texture->Destroy();
    const int samples = m_allowMSAA ? Math::Max(RenderPipelineInfo::MSAASampleCount(), 1) : 1;
    m_texture = std::make_shared<RenderTexture>(Math::Max(sizeX, SmallestSide), Math::Max(sizeY, SmallestSide),
                                                DepthBits, samples);
    m_texture->Name = Object().Name + " RenderTexture";
    m_texture->Filter = FilterMode::Point;
    m_camera->TargetTexture = m_texture;
    Output->Texture = m_texture;
    // These are the values that `TryResizeRenderTexture` compares against; left stale, they would
    // cause a new texture at each check.
    m_outputRect = Output->GetRect().LocalRect();
    m_screenWidth = Screen::Width();
    m_screenHeight = Screen::Height();
}

void RenderTextureCamera::ResizeOutput() {
    if (!Output || !m_camera) return;
    // On an overlay canvas the image stays where it is and shows only the viewport's part of the
    // screen-sized texture. On other canvases the image itself is stretched over the screen.
    if (m_fullscreen && IsOnOverlayCanvas()) Output->UvRect = m_camera->Viewport;
    else if (m_fullscreen) CoverScreen();
    // Read after the output has been placed, so that its own move is not taken for a displacement
    // at the next check.
    m_position = Output->GetTransform().Position();
}

void RenderTextureCamera::CoverScreen() {
    if (!m_canvas || !m_outputRoot) return;
    const auto bottomLeft = m_outputRoot->ScreenToLocalPoint(Vec2::Zero, m_canvas->EventCamera());
    const auto topRight = m_outputRoot->ScreenToLocalPoint(Screen::Size(), m_canvas->EventCamera());
    // If either corner cannot be projected onto the root, the output keeps its last place.
    if (!bottomLeft || !topRight) return;
    Output->GetRect().SetAnchoredPosition(*bottomLeft);
    // Corners at (-960, -540) and (960, 540) give a size of 1920 by 1080. The absolute value keeps
    // the size positive when the corners come out in swapped order.
    Output->GetRect().SetSize(Abs(Vec3(*topRight - *bottomLeft)).XY());
}

} // namespace Quorvex::Vircom
