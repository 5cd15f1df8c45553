#include "engine/ui/Canvas.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/drawing/CanvasRenderer.h"

DEFINE_TYPE(Canvas) {
    type.Order(EngineExecutionOrder);
    FIELDS(Mode, WorldCamera, PlaneDistance, SortingOrder);
}

DEFINE_TYPE(CanvasScaler) { FIELDS(Mode, ScaleFactor, ReferenceResolution); }

namespace {

constexpr float SmallestScale = 0.01f;

Vec2 PixelSize(const Camera* camera) { return camera ? camera->PixelRect().Size() : Screen::Size(); }

float MetresPerPixel(const Camera& camera, float distance) {
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : distance * std::tan(camera.FieldOfView * 0.5f * Math::DegToRad);
    return 2.f * halfHeight / Math::Max(1.f, camera.PixelRect().Height);
}

void Pose(RectTransform& rect, Vec3 position, Quat rotation, float scale) {
    const float inherited = rect.Parent() ? rect.Parent()->LossyScale().y : 1.f;
    if (inherited != 0.f) rect.SetLocalScale(Vec3::One * (scale / inherited));
    rect.SetPose(position, rotation);
}

} // namespace

void Canvas::ForceUpdateCanvases() { UiWorld::Get().UpdateCanvases(); }

const Canvas& Canvas::RootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

CanvasMode Canvas::RenderMode() const {
    const Canvas& root = RootCanvas();
    return root.Mode == CanvasMode::ScreenCamera && !root.WorldCamera ? CanvasMode::ScreenOverlay : root.Mode;
}

Camera* Canvas::EventCamera() const {
    if (RenderMode() == CanvasMode::ScreenOverlay) return nullptr;
    Camera* camera = RootCanvas().WorldCamera;
    return camera ? camera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = RootCanvas().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled() || RenderMode() == CanvasMode::World) return 1.f;
    return scaler->ScaleFor(PixelSize(EventCamera()));
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    const CanvasMode mode = RenderMode();
    if (mode != CanvasMode::ScreenOverlay) Object().GetOrAddComponent<CanvasRenderer>();
    if (mode == CanvasMode::World) return;

    RectTransform& rect = RectTransform::Of(*this);
    const Camera* camera = EventCamera();
    const Vec2 pixels = PixelSize(camera);
    const float scale = ScaleFactor();
    const Vec2 middle{0.5f, 0.5f};
    rect.SetAnchors(middle, middle);
    rect.SetPivot(middle);
    rect.SetSizeDelta(pixels / scale);
    if (!camera) return Pose(rect, Vec3(pixels * 0.5f), Quat::Identity, scale);
    const Transform& eye = camera->GetTransform();
    Pose(rect, eye.Position() + eye.Forward() * PlaneDistance, eye.Rotation(),
         scale * MetresPerPixel(*camera, PlaneDistance));
}

void Canvas::OnEnable() {
    UiWorld::Get().Canvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(UiWorld::Get().Canvases, this); }

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const float fitting = Math::Min(screenSize.x / ReferenceResolution.x, screenSize.y / ReferenceResolution.y);
    return Math::Max(SmallestScale, Mode == CanvasScaleMode::ConstantPixelSize ? ScaleFactor : fitting);
}
