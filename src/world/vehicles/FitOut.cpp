/*
 * Turns a finished vehicle model into one with breakable glass, working lamps, particles and
 * sounds. It reads the rig that the builder filled and adds components to the panes, to the lenses
 * and to the root and its children. Points in the rig are in the root's space, so those for glass
 * are first converted to the part's own space. The controller must already have its wheels, since
 * their number sets the width of the skid marks.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Light.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/effects/CarVFX.h"
#include "vehicles/lights/CarLighting.h"
#include "vehicles/lights/LightObject.h"
#include "world/effects/Effects.h"
#include "world/kit/Materials.h"
#include "world/vehicles/VehicleRig.h"
#include "world/vehicles/VehicleSounds.h"

using namespace Zelvan;

namespace {

constexpr float WindowHealth = 32.f, LampHealth = 22.f;
constexpr float HardCrashSpeed = 6.f; ///< m/s into the obstacle.

struct LampStyle {
    CarLightType Type;
    Color Glow;
};

// Head has no case of its own: it takes the default, Main.
LampStyle StyleOf(LampRole role) {
    constexpr Color Amber = Color::Hex(0xFFA012);
    switch (role) {
    case LampRole::Brake: return {CarLightType::Brake, Color::Hex(0xFF3A24)};
    case LampRole::TurnLeft: return {CarLightType::TurnLeft, Amber};
    case LampRole::TurnRight: return {CarLightType::TurnRight, Amber};
    case LampRole::Reverse: return {CarLightType::Reverse, Color::White};
    default: return {CarLightType::Main, Color::Hex(0xFFF3D6)};
    }
}

/// A point of the root's space, in that of one of its parts.
Vec3 LocalTo(const SceneObject& part, const VehicleRig& rig, Vec3 point) {
    // Goes through world space, so the result holds wherever the vehicle stands and even if the
    // part has a pose of its own.
    return part.GetTransform().InverseTransformPoint(rig.Root->GetTransform().TransformPoint(point));
}

void FitWindow(const VehicleRig& rig, const WindowSpot& spot) {
    GlassDO& glass = spot.Pane->AddComponent<GlassDO>();
    glass.Health = WindowHealth;
    // Panes within 0.1 of the middle line count as Hard, the others as Medium: a windscreen at x =
    // 0 is Hard, a side window at x = 0.7 is Medium.
    glass.SoundShardsType = std::abs(spot.Center.x) < 0.1f ? GlassShardsType::Hard : GlassShardsType::Medium;
    glass.ShardsParticles =
        &Effects::AddShards(*spot.Pane, LocalTo(*spot.Pane, rig, spot.Center), Color::Hex(0xD5F1FA, 0.9f), 45);
}

/// Just outside the lens. Only the headlamps light up their surroundings, since every light costs at every pixel.
Light& AddLightSource(SceneObject& lens, Vec3 position, Color color, bool isHeadlamp) {
    constexpr float DipDegrees = 7.f;
    SceneObject& object = lens.CreateChild("Light");
    // Switched off before the halo and the light are added, so the lamp starts dark.
    object.SetActive(false);
    object.GetTransform().SetLocalPose(position, Quat::Euler(DipDegrees, 0.f, 0.f));
    Effects::AddHalo(object, color);
    Light& beam = object.AddComponent<Light>();
    // The other lamps keep their Light, but disabled, so only the halo shows when the object is
    // switched on.
    beam.SetEnabled(isHeadlamp);
    beam.Type = LightType::Spot;
    beam.Color = color;
    beam.Intensity = 2.5f;
    beam.Range = 35.f;
    beam.SpotAngle = 55.f;
    return beam;
}

void FitLamp(const VehicleRig& rig, const LampSpot& spot) {
    const LampStyle style = StyleOf(spot.Role);
    const Vec3 center = LocalTo(*spot.Lens, rig, spot.Center);
    LightObject& lamp = spot.Lens->AddComponent<LightObject>();
    lamp.Health = LampHealth;
    lamp.CarLightType = style.Type;
    lamp.OnLightMaterial = Materials::Glowing(style.Glow, style.Glow);
    lamp.BrokenGlassMaterial = Materials::Matte(Color::Hex(0x2A2B2E));
    lamp.SoundShardsType = GlassShardsType::Easy;
    lamp.ShardsParticles = &Effects::AddShards(*spot.Lens, center, style.Glow, 10);
    lamp.IsSoftSwitch = spot.Role == LampRole::Head;
    // Lamps at the front move forwards and those at the back move backwards: z = 0.89 becomes
    // 1.01, z = -0.99 becomes -1.11. The offset is added in the lens's axes, so these must line up
    // with the root's.
    const Vec3 outwards = Vec3::Forward * (Math::Sign(spot.Center.z) * 0.12f);
    lamp.LightGO = &AddLightSource(*spot.Lens, center + outwards, style.Glow, spot.Role == LampRole::Head);
}

void FitEngineEffects(const VehicleRig& rig, CarVFX& effects) {
    SceneObject& object = effects.Object();
    // The three lists grow together, so one index stands for the same pipe in each.
    for (Vec3 pipe : rig.Exhausts) {
        effects.ExhaustParticles.push_back(&Effects::AddExhaust(object, pipe));
        effects.BackFireParticles.push_back(&Effects::AddBackfire(object, pipe));
        effects.BoostParticles.push_back(&Effects::AddBoostFlame(object, pipe));
    }
    effects.EngineHealth75Particles =
        &Effects::AddEngineSmoke(object, rig.EnginePosition, Color::Hex(0xF0F0F2, 0.3f), 10.f);
    effects.EngineHealth50Particles =
        &Effects::AddEngineSmoke(object, rig.EnginePosition, Color::Hex(0x8C8E93, 0.45f), 14.f);
    effects.EngineHealth25Particles =
        &Effects::AddEngineSmoke(object, rig.EnginePosition, Color::Hex(0x232427, 0.6f), 14.f);
}

void FitEffects(const VehicleRig& rig) {
    SceneObject& object = rig.Root->CreateChild("Effects");
    const bool hasEngine = rig.Voice != EngineVoice::None;
    VehicleVFX& effects = hasEngine ? object.AddComponent<CarVFX>() : object.AddComponent<VehicleVFX>();
    // A motorbike, with two wheels, gets the narrow 0.13 mark.
    effects.TrailRef = &Effects::AddSkidMark(object, rig.Controller->Wheels.size() > 2 ? 0.22f : 0.13f);
    effects.DefaultCollisionParticles = &Effects::AddSparks(object);
    // Somebody on foot, who lies on that layer, strikes no sparks.
    effects.CollisionParticlesList = {{nullptr, Layers::Bit(Layers::IgnoreRaycast), 0.f, Math::Infinity},
                                      {&Effects::AddCrashDebris(object), Layers::All, HardCrashSpeed, Math::Infinity}};
    // The cast holds because the same flag made the component a CarVFX above.
    if (hasEngine) FitEngineEffects(rig, static_cast<CarVFX&>(effects));
}

} // namespace

void FitOut(const VehicleRig& rig) {
    for (const WindowSpot& window : rig.Windows) FitWindow(rig, window);
    for (const LampSpot& lamp : rig.Lamps) FitLamp(rig, lamp);
    rig.Root->AddComponent<CarLighting>();
    FitEffects(rig);
    FitSounds(rig);
}
