/*
 * Gives a window's tools the pointer as a screen point or as a ray from the window's camera. Init
 * finds the window, its canvas and, if the camera draws into a texture, the component for that.
 * Points from the input and points projected by the camera take the same conversion, so the two
 * can be compared.
 */
#include "editor/core/windows/Pointer.h"

#include "editor/core/input/IInput.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/RenderTextureCamera.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(Pointer) { FIELDS(m_clampToCameraPixelRect, m_window); }

// Called from both OnCreate and OnStart, so the second pass finds a camera or component that was
// set up in between. Without a camera it returns early, and points then stay unconverted.
void Pointer::Init() {
    if (!m_window) m_window = GetComponent<RuntimeWindow>();
    m_canvas = GetComponentInParent<Canvas>();
    if (!m_window || !m_window->Camera()) return;
    m_renderTextureCamera = m_window->Camera()->GetComponent<RenderTextureCamera>();
    if (m_renderTextureCamera) m_canvasScaler = GetComponentInParent<CanvasScaler>();
}

::Ray Pointer::Ray() const {
    // Starts at the greatest float height and points up, so no geometry lies ahead of it.
    const ::Ray intoNothing({0.f, std::numeric_limits<float>::max(), 0.f}, Vec3::Up);
    const Camera* camera = m_window->Camera();
    if (!camera) return intoNothing;
    const Vec2 point = ScreenPoint();
    const Rect view = camera->PixelRect();
    // A view of zero width or height has no usable projection, and clamping compares the converted
    // point with the camera's pixel rectangle.
    if (view.Width == 0.f || view.Height == 0.f || (m_clampToCameraPixelRect && !view.Contains(point)))
        return intoNothing;
    return camera->ScreenPointToRay(point);
}

Vec2 Pointer::ScreenPoint() const {
    const Ref<IVire> editor = m_window->Editor();
    return ScreenPointToViewPoint(editor->Input().GetPointerXY(0).XY());
}

bool Pointer::WorldToScreenPoint(Vec3, Vec3 point, Vec2& result) const {
    result = ScreenPointToViewPoint(Ref(m_window->Camera())->WorldToScreenPoint(point).XY());
    return true;
}

bool Pointer::XY(Vec3, Vec2& result) const {
    result = ScreenPoint();
    return true;
}

bool Pointer::ToWorldMatrix(Vec3, Mat4& result) const {
    result = Ref(m_window->Camera())->CameraToWorldMatrix();
    return true;
}

// Screen points stay as they are unless the camera draws to a texture shown on a canvas that is
// neither an overlay nor scaled with the screen size. Then the point becomes local to the output
// rectangle and is multiplied by the scale factor: local (200, 100) at 1.5 gives (300, 150).
Vec2 Pointer::ScreenPointToViewPoint(Vec2 screenPoint) const {
    if (!m_renderTextureCamera || !m_canvas || m_canvas->RenderMode() == CanvasMode::ScreenOverlay) return screenPoint;
    if (m_canvasScaler && m_canvasScaler->Mode == CanvasScaleMode::ScaleWithScreenSize) return screenPoint;
    const RectTransform* output = m_renderTextureCamera->OutputRectangle();
    const Canvas* outputCanvas = m_renderTextureCamera->Canvas();
    if (!output || !outputCanvas) return screenPoint;
    const Vec2 local = output->ScreenToLocalPoint(screenPoint, outputCanvas->EventCamera()).value_or(Vec2::Zero);
    return m_canvasScaler ? local * m_canvasScaler->ScaleFactor : local;
}

} // namespace Quorvex::Vircom
