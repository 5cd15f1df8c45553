/*
 * Builds the particle emitters and the skid trail that the rest of the game plays or feeds. The
 * private helpers work in layers: Look makes a material from a generated texture, AddEmitter hangs
 * an object with emitter and renderer below the parent, and AddCloud, AddFlame and Fling lay a
 * common set of values over that emitter. The public functions then overwrite what differs, so
 * their assignments have to come after the helper's. Callers get references to components of scene
 * objects, which last no longer than those objects.
 */
#include "world/effects/Effects.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "world/kit/Materials.h"

namespace Effects {

namespace {

// Euler angles in degrees that turn an object's forward axis up, back or down. They are applied as
// local rotations, so a tilted parent tilts the aim with it.
constexpr Vec3 Upwards{-90.f, 0.f, 0.f}, Backwards{0.f, 180.f, 0.f}, Downwards{90.f, 0.f, 0.f};
constexpr float AboveTheGround = 0.32f; ///< Of a puff's size.
constexpr float DrawDistance = 250.f;   ///< Metres.

// The name is the key under which the material is shared, so two looks must not use the same one.
// colorAt is a plain function pointer: it takes a lambda without captures, so a texture cannot
// depend on a caller's arguments. The textures are white to grey, and the hue comes from each
// emitter's StartColor.
std::shared_ptr<Material> Look(const char* name, const char* shader, Color (*colorAt)(Vec2 uv)) {
    constexpr int Pixels = 64;
    return Resources::Shared(std::string("Materials/Effects/") + name, [&] {
        auto material = Material::Create(shader);
        material->SetMainTexture(Textures::Generate(Pixels, Pixels, colorAt));
        return material;
    });
}

/// 1 in the middle, 0 at the rim.
float Inwardness(Vec2 uv) { return Math::Clamp01(1.f - 2.f * Distance(uv, {0.5f, 0.5f})); }

std::shared_ptr<Material> Puff() {
    const auto puff = Look("Puff", "Unlit/Transparent", [](Vec2 uv) {
        // The weights add up to 1, so billows stay within the range of the noise. Inwardness
        // brings alpha down to 0 at the rim, which hides the square's edge. With billows of 0.5
        // the factor is 0.5 + 0.9 = 1.4, so the puff is opaque where Inwardness exceeds 1 / 1.4 =
        // 0.71; denser billows push that border outwards.
        const float billows = 0.65f * Textures::TilingNoise(uv, 4) + 0.35f * Textures::TilingNoise(uv, 9);
        return Color::White.Shaded(0.84f + 0.16f * billows)
            .WithAlpha(Math::SmoothStep(0.f, 1.f, Inwardness(uv) * (0.5f + 1.8f * billows)));
    });
    puff->SetFloat("_DepthPull", 0.8f);
    return puff;
}

// Flames and sparks cover what is behind them: added light would be lost against a sunny day.
std::shared_ptr<Material> Ember() {
    // The factor of 1.7 gives a solid core: alpha is full from an Inwardness of 1 / 1.7 = 0.59,
    // which is within 0.21 of the centre, and falls smoothly to 0 at the rim.
    return Look("Ember", "Unlit/Transparent",
                [](Vec2 uv) { return Color::White.WithAlpha(Math::SmoothStep(0.f, 1.f, Inwardness(uv) * 1.7f)); });
}

std::shared_ptr<Material> Splinter() {
    return Look("Splinter", "Unlit/Transparent", [](Vec2 uv) {
        // A lopsided triangle. At uv.y = 0.1 it spans x from 0.17 to 0.84, and its slanted sides
        // meet where 0.15 + 0.2y = 0.9 - 0.6y, at y = 0.94, which leaves a clear margin all round.
        const bool inside = uv.y > 0.1f && uv.x > 0.15f + 0.2f * uv.y && uv.x < 0.9f - 0.6f * uv.y;
        return Color::White.Shaded(1.f - 0.35f * uv.y).WithAlpha(inside ? 1.f : 0.f);
    });
}

// Emitter and renderer share one object, which is why callers can fetch the renderer from the
// emitter and use it unchecked. Emission settings stay at their defaults here, so a caller must
// set those it relies on.
ParticleEmitter& AddEmitter(SceneObject& parent, std::string name, std::shared_ptr<Material> look, Vec3 position = {},
                            Vec3 aim = Upwards, float stretchSeconds = 0.f) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPose(position, Quat::Euler(aim));
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    ParticleRenderer& renderer = object.AddComponent<ParticleRenderer>();
    renderer.SetSharedMaterial(std::move(look));
    renderer.StretchSeconds = stretchSeconds;
    renderer.DrawDistance = DrawDistance;
    return emitter;
}

/// Puffs that swell, slow down, drift up and thin out.
ParticleEmitter& AddCloud(SceneObject& parent, std::string name, Color color, Vec3 position = {}, Vec3 aim = Upwards) {
    ParticleEmitter& cloud = AddEmitter(parent, std::move(name), Puff(), position, aim);
    cloud.StartColor = color;
    cloud.MaxSpin = 50.f;
    cloud.Drag = 5.f;
    cloud.GravityScale = -0.35f;
    // Factors over a life that runs from 0 to 1. Tyre smoke of size 3.2 is thus born at 1.12 and
    // ends at 4.48. Its alpha of 0.34 starts at 0.136, peaks after 12 percent of its life and ends
    // at 0, so a puff does not pop out of sight.
    cloud.SizeOverLife = Curve::Linear({{0.f, 0.35f}, {0.3f, 0.9f}, {1.f, 1.4f}});
    cloud.AlphaOverLife = Curve::Linear({{0.f, 0.4f}, {0.12f, 1.f}, {0.5f, 0.55f}, {1.f, 0.f}});
    return cloud;
}

/// Bits that are flung out and fall.
ParticleEmitter& Fling(ParticleEmitter& emitter, int count, float speed, float size, Color color) {
    emitter.Burst = count;
    emitter.StartSpeed = speed;
    emitter.StartSize = size;
    emitter.StartColor = color;
    // A caller who wants another lifetime or cone must assign it after Fling returns, as AddSparks
    // does.
    emitter.StartLifetime = 1.f;
    emitter.ConeAngle = 85.f;
    emitter.Variation = 0.65f;
    emitter.MaxSpin = 700.f;
    emitter.GravityScale = 1.f;
    emitter.InheritVelocity = 0.5f;
    // Fading is kept to the last 30 percent of a life: a spark that lives 0.75 s starts to fade at
    // 0.525 s.
    emitter.AlphaOverLife = Curve::Linear({{0.7f, 1.f}, {1.f, 0.f}});
    return emitter;
}

ParticleEmitter& AddFlame(SceneObject& parent, std::string name, Vec3 position, Color core, Color tip) {
    constexpr float StretchSeconds = 0.05f;
    ParticleEmitter& flame = AddEmitter(parent, std::move(name), Ember(), position, Backwards, StretchSeconds);
    // Particles move with the emitter, so the flame stays attached to a moving parent instead of
    // being left behind as a trail.
    flame.LocalSpace = true;
    flame.StartColor = core;
    flame.EndTint = tip;
    flame.ConeAngle = 4.f;
    flame.Variation = 0.25f;
    flame.SizeOverLife = Curve::Linear({{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 0.45f}});
    flame.AlphaOverLife = Curve::Linear({{0.5f, 1.f}, {1.f, 0.f}});
    return flame;
}

} // namespace

ParticleEmitter& AddTyreSmoke(SceneObject& parent) {
    ParticleEmitter& smoke = AddCloud(parent, "Tyre smoke", Color::Hex(0xF4F4F6, 0.34f));
    smoke.StartSize = 3.2f;
    smoke.StartLifetime = 2.6f;
    // At 2.6 s a puff, this cap is reached at about 92 puffs a second (240 / 2.6).
    smoke.MaxParticles = 240;
    // Raises a puff of 3.2 by 0.32 x 3.2 = 1.02, so less of it sinks into the ground.
    smoke.GetComponent<ParticleRenderer>()->Lift = AboveTheGround;
    return smoke;
}

ParticleEmitter& AddDust(SceneObject& parent, Color color, float thickness) {
    // Darker than sand and paler than earth, or it would not show against the ground that it comes from.
    const Color airborne = Lerp(color, Color::Hex(0xB49C7A), 0.8f).WithAlpha(Math::Lerp(0.35f, 0.6f, thickness));
    ParticleEmitter& dust = AddCloud(parent, "Dust", airborne);
    dust.StartSize = Math::Lerp(1.4f, 2.8f, thickness);
    dust.StartLifetime = Math::Lerp(1.1f, 2.f, thickness);
    dust.GetComponent<ParticleRenderer>()->Lift = AboveTheGround;
    return dust;
}

TrailRenderer& AddSkidMark(SceneObject& parent, float width) {
    SceneObject& object = parent.CreateChild("Skid mark");
    // Works together with the TransformZ alignment below: the ribbon faces along the object's z
    // axis, so pointing that axis down lays the mark flat on the ground. Changing one without the
    // other would tilt it.
    object.GetTransform().SetLocalEulerAngles(Downwards);
    TrailRenderer& mark = object.AddComponent<TrailRenderer>();
    mark.SetSharedMaterial(Resources::Shared("Materials/Effects/Skid mark", [] {
        auto material = Material::Create("Unlit/Transparent");
        material->SetQueue(RenderQueue::Transparent - 1); // Under the smoke, whichever is nearer.
        return material;
    }));
    mark.Alignment = LineAlignment::TransformZ;
    mark.Lifetime = 12.f;
    mark.MinVertexDistance = 0.35f;
    mark.StartWidth = mark.EndWidth = width;
    mark.StartColor = Color::Hex(0x141416, 0.6f);
    mark.EndColor = mark.StartColor.WithAlpha(0.15f);
    mark.DrawDistance = DrawDistance;
    return mark;
}

ParticleEmitter& AddExhaust(SceneObject& parent, Vec3 position) {
    ParticleEmitter& exhaust = AddCloud(parent, "Exhaust", Color::Hex(0xC4C8CE, 0.2f), position, Backwards);
    exhaust.StartSize = 0.36f;
    exhaust.StartLifetime = 0.4f;
    exhaust.StartSpeed = 3.5f;
    exhaust.ConeAngle = 14.f;
    exhaust.Variation = 0.4f;
    // Behind a car at 30 m/s a puff starts with 25.5 m/s of the car's speed less its own 3.5, so
    // it drops back at 8 m/s. Without the inherited share it would be gone at 33.5 m/s.
    exhaust.InheritVelocity = 0.85f;
    return exhaust;
}

ParticleEmitter& AddBoostFlame(SceneObject& parent, Vec3 position) {
    ParticleEmitter& flame = AddFlame(parent, "Boost flame", position, Color::Hex(0xB4E6FF), Color::Hex(0x2050FF));
    flame.StartSize = 0.24f;
    flame.StartLifetime = 0.14f;
    flame.StartSpeed = 8.f;
    return flame;
}

ParticleEmitter& AddBackfire(SceneObject& parent, Vec3 position) {
    ParticleEmitter& flame = AddFlame(parent, "Backfire", position, Color::Hex(0xFFD45A), Color::Hex(0xFF4A20));
    flame.StartSize = 0.4f;
    // Replaces the 0.05 from AddFlame. The slower flame gets the longer streak: 4.5 x 0.16 = 0.72
    // against 8 x 0.05 = 0.4 for the boost flame.
    flame.GetComponent<ParticleRenderer>()->StretchSeconds = 0.16f;
    flame.StartLifetime = 0.13f;
    flame.StartSpeed = 4.5f;
    return flame;
}

ParticleEmitter& AddEngineSmoke(SceneObject& parent, Vec3 position, Color color, float puffsPerSecond) {
    ParticleEmitter& smoke = AddCloud(parent, "Engine smoke", color, position);
    // Loop and Rate keep the puffs coming without a caller to feed them. At a lifetime of 1.8 s, a
    // rate of 10 keeps about 18 alive.
    smoke.PlayOnEnable = smoke.Loop = true;
    smoke.Rate = puffsPerSecond;
    smoke.StartSize = 1.15f;
    smoke.StartLifetime = 1.8f;
    smoke.StartSpeed = 1.4f;
    smoke.ConeAngle = 30.f;
    smoke.SpawnExtents = {0.25f, 0.2f, 0.f};
    smoke.Variation = 0.35f;
    smoke.Drag = 2.f;
    smoke.InheritVelocity = 0.7f;
    return smoke;
}

ParticleEmitter& AddSparks(SceneObject& parent) {
    constexpr float StretchSeconds = 0.035f;
    ParticleEmitter& sparks = Fling(AddEmitter(parent, "Sparks", Ember(), {}, Upwards, StretchSeconds), 30, 8.f, 0.055f,
                                    Color::Hex(0xFFE27A));
    sparks.StartLifetime = 0.75f;
    sparks.ConeAngle = 55.f;
    sparks.InheritVelocity = 0.65f;
    sparks.EndTint = Color::Hex(0xFF5A20);
    return sparks;
}

ParticleEmitter& AddCrashDebris(SceneObject& parent) {
    SceneObject& debris = parent.CreateChild("Crash debris");
    // Replaces the burst of 30 that AddSparks has set. With chips and dust, a crash throws 45 + 22
    // + 8 = 75 particles.
    AddSparks(debris).Burst = 45;
    Fling(AddEmitter(debris, "Chips", Splinter()), 22, 7.f, 0.2f, Color::Hex(0x34363B));
    ParticleEmitter& dust = AddCloud(debris, "Dust", Color::Hex(0xD6D2C8, 0.4f));
    dust.Burst = 8;
    dust.StartSize = 1.9f;
    dust.StartSpeed = 6.f;
    dust.ConeAngle = 100.f;
    dust.Variation = 0.5f;
    // The returned emitter sits on the common parent and gets no renderer here. The looks and
    // counts belong to the three emitters on its children, so tune them there.
    return debris.AddComponent<ParticleEmitter>();
}

ParticleEmitter& AddShards(SceneObject& parent, Vec3 position, Color color, int count) {
    ParticleEmitter& shards = Fling(AddEmitter(parent, "Shards", Splinter(), position), count, 4.f, 0.13f, color);
    shards.SpawnExtents = Vec3::One * 0.2f;
    shards.InheritVelocity = 0.8f;
    return shards;
}

void AddHalo(SceneObject& parent, Color color) {
    // Squaring makes the glare fall off faster: halfway to the rim Inwardness is 0.5 and alpha
    // 0.25.
    const auto look =
        Look("Halo", "Unlit/Additive", [](Vec2 uv) { return Color::White.WithAlpha(Inwardness(uv) * Inwardness(uv)); });
    ParticleEmitter& halo = AddEmitter(parent, "Halo", look);
    // A single particle is the whole glare: the burst emits it on enabling, the infinite lifetime
    // keeps it, and local space makes it follow the lamp.
    halo.PlayOnEnable = halo.LocalSpace = true;
    halo.Burst = 1;
    halo.StartLifetime = Math::Infinity;
    halo.StartSize = 0.6f;
    halo.StartColor = color;
}

ParticleEmitter& AddGlimmer(SceneObject& parent, Vec3 position, Color color, float motesPerSecond) {
    ParticleEmitter& glimmer = AddEmitter(parent, "Glimmer", Ember(), position);
    glimmer.PlayOnEnable = glimmer.Loop = true;
    glimmer.Rate = motesPerSecond;
    glimmer.StartColor = color;
    glimmer.StartSize = 0.22f;
    glimmer.StartLifetime = 1.4f;
    glimmer.StartSpeed = 1.8f;
    glimmer.ConeAngle = 15.f;
    glimmer.SpawnExtents = Vec3::One * 0.45f;
    glimmer.Variation = 0.6f;
    // Starts and ends at 0, so motes neither pop in nor out; with a lifetime of 1.4 s they are at
    // full strength after 0.21 s.
    glimmer.AlphaOverLife = Curve::Linear({{0.f, 0.f}, {0.15f, 1.f}, {1.f, 0.f}});
    return glimmer;
}

} // namespace Effects
