/*
 * Draws a camera's frame in a fixed order. Lighting is published and the shadow pass begun first,
 * because Collect asks both which renderers they reach. Collect then fills the opaque and
 * transparent lists and hands over shadow casters. With the shadows drawn, the view is activated
 * and the lists, sky and outlines follow, with the camera's command buffers played between them.
 */
#include "engine/render/passes/CameraPass.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

void CameraPass::Draw(const Camera& camera, std::shared_ptr<RenderTexture> target) {
    using enum CameraEvent;
    const RenderView view{std::move(target), camera.PixelRect(), camera.WorldToCameraMatrix(),
                          camera.ProjectionMatrix(), &camera};
    // A viewport under one pixel skips the whole frame, command buffers included.
    if (view.Viewport.Width < 1.f || view.Viewport.Height < 1.f) return;

    const SceneLighting lighting(camera, _world.Lights);
    lighting.Publish(Environment::Current(), _world.Globals);
    _shadows.Begin(camera, lighting.Sun());
    Collect(camera, lighting);
    // Shadows are drawn before the view is activated, and left out when nothing in view would show
    // them, even if casters were collected.
    if (_anyReceiver) _shadows.Draw(_device, _world.Globals);

    view.Activate(_device);
    ClearTarget(camera);
    Play(view, {BeforeOpaque});
    _opaque.DrawOpaque(_device);
    Play(view, {AfterOpaque});
    if (camera.Clear == CameraClear::Sky) DrawSky(view);
    Play(view, {AfterOpaqueAndSky, BeforeTransparent});
    _transparent.DrawTransparent(_device);
    if (camera.DrawsOutlines)
        for (const Outline* outline : _world.Outlines) _outlines.Draw(*outline, view, _player);
    Play(view, {AfterTransparent, BeforeImageEffects, AfterImageEffects, AfterEverything});
}

void CameraPass::Collect(const Camera& camera, const SceneLighting& lighting) {
    _opaque.Clear();
    _transparent.Clear();
    _anyReceiver = false;
    const Frustum frustum = camera.ViewFrustum();
    const Vec3 eye = camera.GetTransform().Position();

    // By index, since making a mesh may enable further renderers.
    for (size_t i = 0; i < _world.Renderers().size(); ++i) {
        Renderer& renderer = *_world.Renderers()[i];
        if (renderer.ForceRenderingOff || !Layers::Contains(camera.CullingMask, renderer.Object().Layer())) continue;
        const Mat4 matrix = renderer.DrawMatrix();
        const Bounds bounds = renderer.LocalBounds().Transformed(matrix);
        const float distance = Distance(eye, bounds.Center);
        // A NaN distance would break the ordering that sorting needs. The limit applies to the
        // nearest point: with a DrawDistance of 100, bounds centred 120 away whose near side is at
        // 80 are kept.
        if (!std::isfinite(distance) || Distance(eye, bounds.ClosestPoint(eye)) > renderer.DrawDistance) continue;

        const bool seen = frustum.Intersects(bounds);
        const bool underShadows = _shadows.Covers(bounds);
        const bool casts = underShadows && renderer.CastShadows;
        // Something out of view may still throw a shadow into it, so casters need a mesh too.
        // Others are spared the cost of making one.
        const Mesh* mesh = seen || casts ? renderer.MeshFor(camera) : nullptr;
        if (!mesh) continue;

        const LightingFeatures features{underShadows && renderer.ReceiveShadows, lighting.LocalLightsReach(bounds)};
        AddSlots(renderer, {mesh, 0, nullptr, nullptr, matrix, 0, renderer.SortingOrder, distance, features}, seen,
                 casts);
    }
}

// Takes the item by value and rewrites the slot's fields in turn, so a skipped slot leaves nothing
// behind for the next.
void CameraPass::AddSlots(const Renderer& renderer, DrawItem item, bool seen, bool casts) {
    for (int slot = 0; slot < int(renderer.SharedMaterials.size()); ++slot) {
        const std::shared_ptr<Material>& material = renderer.SharedMaterials[size_t(slot)];
        if (!IsAlive(material) || !material->GetShader()) continue;
        const PropertyBlock& overrides = renderer.EffectiveBlock(slot);
        item.SubMesh = slot;
        item.Surface = material.get();
        // Null lets slots without overrides compare as alike in DrawList, where differing block
        // addresses would keep them from sharing a call.
        item.Overrides = overrides.IsEmpty() ? nullptr : &overrides;
        item.Queue = material->Queue();

        const bool opaque = item.Queue <= RenderQueue::LastOpaque;
        // Comes before the test for being seen, so casters out of view are kept. Transparent
        // materials cast nothing.
        if (casts && opaque) _shadows.AddCaster(*item.Geometry, slot, item.Matrix);
        if (!seen) continue;
        (opaque ? _opaque : _transparent).Add(item);
        _anyReceiver |= item.Lighting.Shadows && material->GetShader()->Lit;
    }
}

void CameraPass::ClearTarget(const Camera& camera) {
    // With a sky the colour is left alone, as only depth is cleared here and DrawSky comes later.
    if (camera.Clear == CameraClear::SolidColor) _device.Clear(ClearFlags::All, camera.BackgroundColor);
    else if (camera.Clear != CameraClear::Nothing) _device.Clear(ClearFlags::Depth, {});
}

void CameraPass::DrawSky(const RenderView& view) {
    // An orthographic camera would see one flat colour.
    constexpr float OrthographicSkyAngle = 40.f;
    const Camera& camera = *view.Eye;
    const float angle = camera.Orthographic ? OrthographicSkyAngle : camera.FieldOfView;
    // Half the view's height at distance one: 60 degrees gives tan 30 = 0.577, and an aspect of 2
    // makes the half width 1.155. The matrix has no translation, since it yields directions.
    const float up = std::tan(angle * 0.5f * Math::DegToRad);
    _sky->SetMatrix("_ScreenToDirection",
                    Mat4::TRS({}, camera.GetTransform().Rotation(), {up * camera.Aspect(), up, 1.f}));
    _device.DrawFullScreen(*_sky);
}

void CameraPass::Play(const RenderView& view, std::initializer_list<CameraEvent> events) {
    for (CameraEvent event : events)
        for (const std::shared_ptr<CommandBuffer>& buffer : view.Eye->CommandBuffers(event))
            _player.Play(*buffer, view);
}
