#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class ParticleEmitter;
class SceneObject;
class TrailRenderer;

/// The game's particle effects. Each is made on a new child of `parent`, at a local position.
namespace Effects {

/// These two are fed by wheels, one particle at a time.
ParticleEmitter& AddTyreSmoke(SceneObject& parent);
ParticleEmitter& AddDust(SceneObject& parent, Color color, float thickness);
/// The model of a skid mark.
TrailRenderer& AddSkidMark(SceneObject& parent, float width);

/// These three point backwards, and are fed one particle at a time.
ParticleEmitter& AddExhaust(SceneObject& parent, Vec3 position);
ParticleEmitter& AddBoostFlame(SceneObject& parent, Vec3 position);
ParticleEmitter& AddBackfire(SceneObject& parent, Vec3 position);

/// Rises for as long as its object is active.
ParticleEmitter& AddEngineSmoke(SceneObject& parent, Vec3 position, Color color, float puffsPerSecond);

// These burst when they are played.
ParticleEmitter& AddSparks(SceneObject& parent);
/// Sparks, chips and a puff of dust.
ParticleEmitter& AddCrashDebris(SceneObject& parent);
ParticleEmitter& AddShards(SceneObject& parent, Vec3 position, Color color, int count);

/// The glare around a lamp, for as long as its object is active.
void AddHalo(SceneObject& parent, Color color);
/// Motes of light that float up for as long as their object is active.
ParticleEmitter& AddGlimmer(SceneObject& parent, Vec3 position, Color color, float motesPerSecond);

} // namespace Effects
