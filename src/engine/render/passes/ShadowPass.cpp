#include "engine/render/passes/ShadowPass.h"

#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/scene/Transform.h"

namespace {

/// How far towards the sun and away from it casters count, in half sides of the square.
constexpr float DepthReach = 4.f;
/// How far ahead of the camera the square's middle lies, in half sides.
constexpr float Lead = 0.75f;
/// Surfaces look their shadow up this many texels above themselves, so that they do not shade themselves.
constexpr float NormalOffset = 1.2f;

} // namespace

void ShadowPass::Begin(const Camera& camera, const Light* sun) {
    const QualityLevel& quality = Quality::Current();
    _casters.Clear();
    _active = sun && sun->CastShadows && camera.DrawsShadows && quality.ShadowMapSize > 0;
    if (!_active) return;
    if (!_map || _map->Width() != quality.ShadowMapSize) _map = std::make_shared<ShadowMap>(quality.ShadowMapSize);

    const float distance = Math::Min(quality.ShadowDistance * camera.ShadowReach, camera.FarClip);
    const float half = distance / (1.f + Lead);
    _texelSize = 2.f * half / float(quality.ShadowMapSize);

    // The square moves by whole texels, or the shadows' edges would crawl.
    const Quat toLight = sun->GetTransform().Rotation().Inverse();
    Vec3 middle = toLight * (camera.GetTransform().Position() + camera.GetTransform().Forward() * (half * Lead));
    for (int axis : {0, 1}) middle[axis] = Math::Round(middle[axis] / _texelSize) * _texelSize;

    _view = Mat4::Scale({1.f, 1.f, -1.f}) * Mat4::Translate(-middle) * Mat4::Rotate(toLight);
    _projection = Mat4::Orthographic(-half, half, -half, half, -half * DepthReach, half * DepthReach);
    _volume = Frustum::FromMatrix(_projection * _view);
}

bool ShadowPass::Covers(const Bounds& bounds) const { return _active && _volume.Intersects(bounds); }

void ShadowPass::AddCaster(const Mesh& mesh, int subMesh, const Mat4& matrix) {
    _casters.Add({&mesh, subMesh, _material.get(), nullptr, matrix});
}

void ShadowPass::Draw(GpuDevice& device, PropertyBlock& globals) {
    if (!_active) return;
    device.SetTarget(*_map);
    device.Clear(ClearFlags::Depth, {});
    device.SetMatrices(_view, _projection);
    _casters.DrawOpaque(device);

    const Mat4 clipToTexture = Mat4::TRS(Vec3::One * 0.5f, {}, Vec3::One * 0.5f);
    globals.SetMatrix("uWorldToShadow", clipToTexture * _projection * _view);
    globals.SetFloat("uShadowOffset", _texelSize * NormalOffset);
    globals.SetTexture("uShadowMap", _map);
}
