/*
 * Keeps the enabled cameras listed in the render world and converts points between the world, the
 * viewport and the screen's pixels. Most conversions meet in the viewport: `PixelRect` ties its
 * shares to pixels of the target, and `ProjectionMatrix` with the transform's pose ties them to
 * the world. Pixel size, aspect and projection are worked out at each call, so a changed field
 * counts at once, unless a fixed aspect or projection was set.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace {
// A transform looks along +z but camera space down -z. The flip is its own inverse, so it serves
// both directions.
constexpr Vec3 FlipZ{1.f, 1.f, -1.f};
} // namespace

DEFINE_TYPE(Camera) {
    type.Order(EngineExecutionOrder);
    FIELDS(FieldOfView, NearClip, FarClip, Orthographic, OrthographicSize, Depth, Viewport, CullingMask);
    FIELDS(Clear, BackgroundColor, TargetTexture, AllowMsaa, AllowHdr, DrawsShadows, ShadowReach, DrawsFog);
    FIELDS(DrawsOutlines);
}

Camera* Camera::Main() {
    for (Camera* camera : RenderWorld::Get().Cameras)
        if (camera->Object().Tag == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    // A copy, so that sorting leaves the order of enabling alone, on which `Main` depends. The
    // stable sort keeps that order among cameras of equal depth.
    std::vector<Camera*> cameras = RenderWorld::Get().Cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Camera* Camera::Current() { return RenderWorld::Get().CurrentCamera; }

void Camera::OnEnable() { RenderWorld::Get().Cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderWorld::Get().Cameras, this); }

void Camera::CopyFrom(const Camera& other) {
    FieldOfView = other.FieldOfView;
    NearClip = other.NearClip;
    FarClip = other.FarClip;
    Orthographic = other.Orthographic;
    OrthographicSize = other.OrthographicSize;
    Depth = other.Depth;
    Viewport = other.Viewport;
    CullingMask = other.CullingMask;
    Clear = other.Clear;
    BackgroundColor = other.BackgroundColor;
    TargetTexture = other.TargetTexture;
    AllowMsaa = other.AllowMsaa;
    AllowHdr = other.AllowHdr;
    DrawsShadows = other.DrawsShadows;
    ShadowReach = other.ShadowReach;
    DrawsFog = other.DrawsFog;
    DrawsOutlines = other.DrawsOutlines;
    // Both are copied even when empty, so this camera then loses its own fixed aspect or
    // projection.
    _aspect = other._aspect;
    _projection = other._projection;
    GetTransform().SetPose(other.GetTransform().Position(), other.GetTransform().Rotation());
    Object().SetLayer(other.Object().Layer());
}

void Camera::Render() { RenderWorld::Get().DrawCamera(*this); }

Vec2 Camera::TargetSize() const {
    // A target that is missing or was destroyed falls back to the screen's size.
    return ::IsAlive(TargetTexture) ? Vec2{float(TargetTexture->Width()), float(TargetTexture->Height())}
                                    : Screen::Size();
}

Rect Camera::PixelRect() const {
    const auto toPixels = [size = TargetSize()](Vec2 share) {
        return Vec2{Math::Round(Math::Clamp01(share.x) * size.x), Math::Round(Math::Clamp01(share.y) * size.y)};
    };
    // Rounds the two corners rather than the size, so that neighbours share an edge: on 101
    // pixels, viewports of 0 to 0.5 and 0.5 to 1 meet at the same pixel. The outer `Max` keeps the
    // size from falling below zero.
    const Vec2 min = toPixels(Viewport.Min());
    return Rect::FromMinMax(min, Max(min, toPixels(Viewport.Max())));
}

void Camera::SetPixelRect(Rect pixels) {
    const Vec2 size = TargetSize();
    // Kept as shares, so the rectangle grows with the target: 960 of 1920 pixels is stored as 0.5.
    Viewport = {pixels.x / size.x, pixels.y / size.y, pixels.Width / size.x, pixels.Height / size.y};
}

int Camera::PixelWidth() const { return Math::RoundToInt(PixelRect().Width); }

int Camera::PixelHeight() const { return Math::RoundToInt(PixelRect().Height); }

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty rectangle does not divide by zero.
    const Vec2 size = Max(PixelRect().Size(), Vec2::One);
    return _aspect.value_or(size.x / size.y);
}

Mat4 Camera::ProjectionMatrix() const {
    // A fixed projection wins over the field of view, the clip planes and the aspect.
    if (_projection) return *_projection;
    if (!Orthographic) return Mat4::Perspective(FieldOfView, Aspect(), NearClip, FarClip);
    // The size is half the height: 5 at an aspect of 2 spans -10 to 10 across and -5 to 5 upwards.
    const float halfWidth = OrthographicSize * Aspect();
    return Mat4::Orthographic(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Mat4 Camera::WorldToCameraMatrix() const {
    // Read from right to left: move the camera to the origin, undo its rotation, then flip z. The
    // transform's scale is left out, so it cannot stretch the view.
    return Mat4::Scale(FlipZ) * Mat4::Rotate(GetTransform().Rotation().Inverse()) *
           Mat4::Translate(-GetTransform().Position());
}

Mat4 Camera::CameraToWorldMatrix() const {
    return Mat4::TRS(GetTransform().Position(), GetTransform().Rotation(), FlipZ);
}

Frustum Camera::ViewFrustum() const { return Frustum::FromMatrix(ProjectionMatrix() * WorldToCameraMatrix()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Vec4 clip = ProjectionMatrix() * Vec4(Scale(local, FlipZ), 1.f);
    // Under perspective, w is the distance in front, so a point level with the camera has no place
    // in the picture and gives zeros.
    if (clip.w == 0.f) return {};
    // Clip space runs from -1 to 1, so -1 becomes 0 and 0 becomes 0.5. Behind a perspective camera
    // w is negative and mirrors x and y, so check that z is positive before using them.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return Vec3(ViewportToScreenPoint(viewport.XY()), viewport.z);
}

namespace {

/// Solves the projection for x and y at a known depth, which is far more exact than its inverse matrix.
Vec3 Unproject(const Mat4& projection, Vec3 viewport) {
    // The point straight ahead at this depth yields the w and any sideways shift. This relies on w
    // depending on depth alone, and on x and y not mixing. At depth 10 under perspective w is 10,
    // so a viewport x of 0.75 gives (1.5 - 1) * 10 = 5, which is then divided by the matrix's x
    // scale.
    const Vec4 onAxis = projection * Vec4(0.f, 0.f, -viewport.z, 1.f);
    const Vec2 clip = (viewport.XY() * 2.f - Vec2::One) * onAxis.w;
    return {(clip.x - onAxis.x) / projection.At(0, 0), (clip.y - onAxis.y) / projection.At(1, 1), viewport.z};
}

} // namespace

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return GetTransform().Position() + GetTransform().TransformDirection(Unproject(ProjectionMatrix(), viewport));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(Vec3(ScreenToViewportPoint(screen.XY()), screen.z));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / Math::Max(pixels.Width, 1.f),
            (screen.y - pixels.y) / Math::Max(pixels.Height, 1.f)};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Rect pixels = PixelRect();
    return pixels.Min() + Scale(viewport, pixels.Size());
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 projection = ProjectionMatrix();
    // Under perspective the point at depth 0 is the camera itself, so the rays fan out. Under an
    // orthographic projection both points share x and y, so the rays run parallel.
    const Vec3 direction = Unproject(projection, Vec3(viewport, 1.f)) - Unproject(projection, Vec3(viewport, 0.f));
    return {ViewportToWorldPoint(Vec3(viewport, NearClip)), GetTransform().TransformDirection(direction)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) _buffers.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    // Removes every entry of this buffer at this event, also when it was added more than once.
    std::erase(_buffers, std::pair(event, buffer));
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::CommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> found;
    for (const auto& [at, buffer] : _buffers)
        if (at == event) found.push_back(buffer);
    return found;
}
