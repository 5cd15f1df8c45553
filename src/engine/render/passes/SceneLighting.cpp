/*
 * Picks the lights that matter to a camera and writes them to the globals as uniforms. The
 * constructor keeps the strongest directional light as the sun and up to four local ones.
 * LocalLightsReach then tells the camera pass which bounds need local lighting, and Publish packs
 * the same choice into vectors and matrices. The camera is held by reference and must outlive the
 * object.
 */
#include "engine/render/passes/SceneLighting.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace {

/// One for each column of the matrices that carry them.
constexpr size_t MaxLocalLights = 4;
/// The share of a spot's cone over which it fades.
constexpr float SpotSoftness = 0.5f;

/// Light adds up in a linear space, for which the square of a screen colour is near enough.
Vec4 Linear(Color color, float intensity = 1.f) {
    return Vec4(color.r * color.r, color.g * color.g, color.b * color.b, 0.f) * intensity;
}

// The clamp keeps the half angle from 0.5 to 89.5 degrees, so ConeOf never divides by zero.
float HalfAngle(const Light& spot) { return Math::Clamp(spot.SpotAngle, 1.f, 179.f) * 0.5f * Math::DegToRad; }

Bounds ReachOf(const Light& light) {
    const Vec3 position = light.GetTransform().Position();
    if (light.Type == LightType::Point) return {position, Vec3::One * light.Range};
    // The cone's slanted side is as long as the range: a range of 10 and an angle of 60 degrees
    // give a radius of 5, in a box 10 deep that starts at the light.
    const float radius = light.Range * std::sin(HalfAngle(light));
    const Bounds cone{Vec3::Forward * (light.Range * 0.5f), {radius, radius, light.Range * 0.5f}};
    return cone.Transformed(Mat4::TRS(position, light.GetTransform().Rotation()));
}

/// A direction and an offset whose dot product with (a direction away from the light, 1) is the cone's falloff.
Vec4 ConeOf(const Light& light) {
    // Makes the dot product 1 in all directions, so point lights go through the same formula as
    // spots.
    if (light.Type == LightType::Point) return {0.f, 0.f, 0.f, 1.f};
    const float outer = std::cos(HalfAngle(light)), inner = std::cos(HalfAngle(light) * (1.f - SpotSoftness));
    // For 60 degrees, outer is cos 30 = 0.866 and inner is cos 15 = 0.966. The result is 0 at the
    // cone's edge, 1 at 15 degrees and above 1 nearer the axis.
    return Vec4(light.GetTransform().Forward(), -outer) * (1.f / (inner - outer));
}

} // namespace

SceneLighting::SceneLighting(const Camera& camera, std::span<Light* const> lights) : _camera(camera) {
    const Frustum frustum = camera.ViewFrustum();
    for (const Light* light : lights) {
        if (light->Intensity <= 0.f || !(light->CullingMask & camera.CullingMask)) continue;
        if (light->Type == LightType::Directional) {
            // Of equally strong ones the first stays.
            if (!_sun || light->Intensity > _sun->Intensity) _sun = light;
        } else if (const Bounds reach = ReachOf(*light); light->Range > 0.f && frustum.Intersects(reach)) {
            _local.push_back({light, reach});
        }
    }
    // Ranks by distance in relation to range: a light 10 away with range 20 (0.5) comes before one
    // 4 away with range 5 (0.8). Ranges are above zero here, as the loop dropped the others.
    std::ranges::stable_sort(_local, {}, [eye = camera.GetTransform().Position()](const LocalLight& light) {
        return Distance(light.Source->GetTransform().Position(), eye) / light.Source->Range;
    });
    // Lights beyond the limit are gone for the whole frame, from LocalLightsReach as well.
    if (_local.size() > MaxLocalLights) _local.resize(MaxLocalLights);
}

bool SceneLighting::LocalLightsReach(const Bounds& bounds) const {
    return std::ranges::any_of(_local, [&](const LocalLight& light) { return light.Reach.Intersects(bounds); });
}

void SceneLighting::Publish(const EnvironmentSettings& environment, PropertyBlock& globals) const {
    globals.SetVector("uCameraPosition", {_camera.GetTransform().Position(), 1.f});
    globals.SetVector("uCameraForward", {_camera.GetTransform().Forward(), 0.f});
    // Without a sun the direction still has a valid length, while its light is zero.
    globals.SetVector("uToSun", {_sun ? -_sun->GetTransform().Forward() : Vec3::Up, 0.f});
    globals.SetVector("uSunLight", _sun ? Linear(_sun->Color, _sun->Intensity) : Vec4{});
    globals.SetVector("uSkyLight", Linear(environment.AmbientSky));
    globals.SetVector("uGroundLight", Linear(environment.AmbientGround));
    globals.SetColor("uZenith", environment.Zenith);
    globals.SetColor("uHorizon", environment.Horizon);

    const bool fog = environment.Fog && _camera.DrawsFog;
    // The haze closes before the far plane, which would otherwise cut the land off in plain sight.
    const float fogEnd = Math::Min(environment.FogEnd, _camera.FarClip);
    // Scale and offset of a line over distance: a start of 50 and an end of 150 give 0.01 and
    // -0.5, so 0.5 at 100. The minimum of 1 avoids dividing by zero when the end is not past the
    // start; without fog both are zero.
    const float perMetre = fog ? 1.f / Math::Max(fogEnd - environment.FogStart, 1.f) : 0.f;
    globals.SetVector("uFog", {perMetre, -environment.FogStart * perMetre, 0.f, 0.f});
    PublishLocalLights(globals);
}

void SceneLighting::PublishLocalLights(PropertyBlock& globals) const {
    Mat4 places, colors, cones;
    for (size_t i = 0; i < _local.size(); ++i) {
        const Light& light = *_local[i].Source;
        places.Columns[i] = {light.GetTransform().Position(), 1.f / (light.Range * light.Range)};
        colors.Columns[i] = Linear(light.Color, light.Intensity);
        cones.Columns[i] = ConeOf(light);
    }
    // Tells how many columns hold lights; the loop leaves the rest untouched.
    globals.SetInt("uLightCount", int(_local.size()));
    globals.SetMatrix("uLightPlaces", places);
    globals.SetMatrix("uLightColors", colors);
    globals.SetMatrix("uLightCones", cones);
}
