#pragma once

#include <optional>
#include <span>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Collider;

struct Particle {
    Vec3 Position; ///< In the emitter's simulation space, like the velocity.
    Vec3 Velocity;
    float Size = 1.f;
    float Age = 0.f;
    float Lifetime = 0.f;
    float Angle = 0.f;
    float Spin = 0.f;
    Color Tint;
};

/// What one emitted particle takes instead of the emitter's own settings. Vectors are in world space.
struct ParticleOverrides {
    std::optional<Vec3> Position;
    std::optional<Vec3> Velocity;
    std::optional<float> StartSize;
    std::optional<float> StartLifetime;
    std::optional<Color> StartColor;
};

/// Volumes that swallow the particles which touch them.
struct ParticleTriggerModule {
    std::vector<Ref<Collider>> Colliders;
};

/// Endless planes that particles bounce off. Each passes through its transform and faces along that one's up axis.
struct ParticleCollisionModule {
    std::vector<Ref<Transform>> Planes;
    float Bounce = 0.5f; ///< The share of the speed into a plane that comes back out.
};

/// Emits and moves particles; a `ParticleRenderer` on the same object draws them. It costs nothing while it has none,
/// and loses them when its object is deactivated.
class ParticleEmitter : public Component {
    DECLARE_TYPE(ParticleEmitter, Component)

public:
    // What it emits by itself while it plays.
    bool PlayOnEnable = false;
    bool Loop = false;
    float Duration = 0.f;   ///< Seconds of emission, unless it loops.
    float Rate = 0.f;       ///< Particles per second.
    int Burst = 0;          ///< Particles at each `Play`.
    int MaxParticles = 200; ///< More take the places of earlier ones.

    // How a particle starts.
    float StartLifetime = 1.f; ///< Seconds.
    float StartSize = 1.f;     ///< Metres across.
    float StartSpeed = 0.f;    ///< m/s, in a cone around the object's forward axis.
    Color StartColor = Color::White;
    float ConeAngle = 0.f;       ///< Degrees off the axis; 180 is every direction.
    Vec3 SpawnExtents;           ///< Half the size of the local box that it starts in.
    float Variation = 0.f;       ///< The share by which lifetime, size and speed may fall short, at random.
    float MaxSpin = 0.f;         ///< Degrees per second, either way.
    float InheritVelocity = 0.f; ///< The share of the velocity of the body above that it takes along.

    // How it goes on.
    bool LocalSpace = false; ///< Whether particles move with the object.
    float GravityScale = 0.f;
    float Drag = 0.f; ///< The rate at which speed is lost, per second.
    Curve SizeOverLife = Curve::Constant(1.f);
    Curve AlphaOverLife = Curve::Constant(1.f);
    Color EndTint = Color::White; ///< Multiplies the colour more and more with age.
    ParticleTriggerModule TriggerModule;
    ParticleCollisionModule CollisionModule;

    /// Starts its own emission, and that of the active emitters below it.
    void Play();
    /// Ends its own emission and theirs. The particles live on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }
    /// Whether it, or an emitter below it, is playing or has particles.
    bool IsLive() const;

    /// Does nothing on an inactive object.
    void Emit(int count = 1) { Emit({}, count); }
    void Emit(const ParticleOverrides& overrides, int count = 1);

    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return int(_particles.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;

    void StartEmission();
    void Wake();
    /// False once there is nothing left to do.
    bool Advance(float seconds);
    void BounceOff(const Transform& surface);
    bool TouchesTrigger(const Particle& particle) const;
    Particle MakeParticle(const ParticleOverrides& overrides, RandomSource& random) const;

    std::vector<Particle> _particles;
    size_t _nextReplaced = 0;
    float _playTime = 0.f;
    float _owedParticles = 0.f;
    bool _playing = false;
    bool _awake = false;
};
