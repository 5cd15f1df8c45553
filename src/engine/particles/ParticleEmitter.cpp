/*
 * Emits particles and moves them step by step. An emitter enters the simulation's Awake list
 * through Wake, when it starts or gains a particle, and Animate calls its Advance until that
 * reports nothing left to do. Advance moves and bounces the present particles, removes the
 * finished ones and then emits, so a new particle first moves in the next step. Particles are
 * stored in world space, or in the emitter's own space with LocalSpace, and the collision and
 * trigger tests convert between the two.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Transform.h"

/// Moves the particles of the emitters that have something to do.
class ParticleSimulation : public Subsystem {
public:
    std::vector<Ref<ParticleEmitter>> Awake;
    /// Its own, so that what is merely shown never changes the course of a game.
    RandomSource Chance{1};

    void Animate() override {
        // `_awake` stays true while Advance runs, so a Wake from its Emit cannot push onto the
        // list that is being walked.
        std::erase_if(Awake, [](const Ref<ParticleEmitter>& emitter) {
            if (emitter) emitter->_awake = emitter->Advance(Time::Delta());
            return !emitter || !emitter->_awake;
        });
    }
};

namespace {

constexpr Vec3 Gravity{0.f, -9.81f, 0.f};

Vec3 DirectionInCone(float coneAngle, RandomSource& random) {
    // An even draw of the forward part spreads directions evenly over the cone's cap, where an
    // even draw of the angle would crowd the axis. For 60 degrees it lies in 0.5..1.
    const float forward = random.Range(std::cos(coneAngle * Math::DegToRad), 1.f);
    // Max keeps rounding from putting a negative number under the root.
    const float aside = std::sqrt(Math::Max(0.f, 1.f - forward * forward));
    const float around = random.Range(0.f, 2.f * Math::Pi);
    return {aside * std::cos(around), aside * std::sin(around), forward};
}

} // namespace

DEFINE_TYPE(ParticleEmitter) {
    type.Order(EngineExecutionOrder);
    FIELDS(PlayOnEnable, Loop, Duration, Rate, Burst, MaxParticles, StartLifetime, StartSize, StartSpeed, StartColor,
           ConeAngle, SpawnExtents, Variation, MaxSpin, InheritVelocity, LocalSpace, GravityScale, Drag, SizeOverLife,
           AlphaOverLife, EndTint, TriggerModule, CollisionModule);
    METHODS(Play, Stop);
}

void ParticleEmitter::OnEnable() {
    if (PlayOnEnable) StartEmission();
}

// Leaves `_awake` alone: the emitter is still listed until its next Advance returns false, and
// enabling it before then must not list it twice.
void ParticleEmitter::OnDisable() {
    _playing = false;
    Clear();
}

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : GetComponentsInChildren<ParticleEmitter>()) emitter->StartEmission();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetComponentsInChildren<ParticleEmitter>()) emitter->_playing = false;
}

void ParticleEmitter::Clear() { _particles.clear(); }

bool ParticleEmitter::IsLive() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleEmitter>(), [](const ParticleEmitter* emitter) {
        return emitter->_playing || !emitter->_particles.empty();
    });
}

void ParticleEmitter::StartEmission() {
    if (!IsActiveAndEnabled()) return;
    _playing = true;
    _playTime = 0.f;
    Emit(Burst);
    // Needed besides the one in Emit, because without a Burst nothing has listed the emitter for
    // its Rate yet.
    Wake();
}

void ParticleEmitter::Wake() {
    if (!std::exchange(_awake, true)) Subsystem::Get<ParticleSimulation>().Awake.push_back(this);
}

void ParticleEmitter::Emit(const ParticleOverrides& overrides, int count) {
    if (!IsActiveAndEnabled() || MaxParticles <= 0) return;
    for (int i = 0; i < count; ++i) {
        const Particle particle = MakeParticle(overrides, Subsystem::Get<ParticleSimulation>().Chance);
        const bool sound = IsFinite(particle.Position) && IsFinite(particle.Velocity) && std::isfinite(particle.Size);
        // Written as a negation, it also refuses a NaN lifetime. The renderer relies on this when
        // it divides by Lifetime.
        if (!sound || !(particle.Lifetime > 0.f)) continue;
        // Once the list is full, `_nextReplaced` walks round its slots. The list cannot be empty
        // there, since MaxParticles is above 0.
        if (ParticleCount() < MaxParticles) _particles.push_back(particle);
        else _particles[_nextReplaced++ % _particles.size()] = particle;
        Wake();
    }
}

Particle ParticleEmitter::MakeParticle(const ParticleOverrides& overrides, RandomSource& random) const {
    // With Variation 0.4, a draw of 0.5 turns 10 into 8.
    const auto varied = [&](float value) { return value * (1.f - Variation * random.Value()); };
    const Transform& transform = GetTransform();
    const Vec3 spawn = Scale(SpawnExtents, {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
    Vec3 velocity = transform.TransformDirection(DirectionInCone(ConeAngle, random)) * varied(StartSpeed);
    if (const RigidBody* body = InheritVelocity != 0.f ? GetComponentInParent<RigidBody>() : nullptr)
        velocity += body->Velocity() * InheritVelocity;

    // `value_or` has its fallback evaluated even when an override is set, so overrides do not
    // change how many random numbers are drawn.
    Particle particle{.Position = overrides.Position.value_or(transform.TransformPoint(spawn)),
                      .Velocity = overrides.Velocity.value_or(velocity),
                      .Size = overrides.StartSize.value_or(varied(StartSize)),
                      .Lifetime = overrides.StartLifetime.value_or(varied(StartLifetime)),
                      .Angle = random.Range(0.f, 360.f),
                      .Spin = random.Range(-MaxSpin, MaxSpin),
                      .Tint = overrides.StartColor.value_or(StartColor)};
    // Converted last, because overrides arrive in world space too.
    if (LocalSpace) {
        particle.Position = transform.InverseTransformPoint(particle.Position);
        particle.Velocity = transform.InverseTransformVector(particle.Velocity);
    }
    return particle;
}

bool ParticleEmitter::Advance(float seconds) {
    const Vec3 pull = (LocalSpace ? GetTransform().InverseTransformVector(Gravity) : Gravity) * GravityScale;
    // The exponential makes drag independent of the step: two steps of half the length keep the
    // same share as one.
    const float speedKept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * speedKept + pull * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    for (const Transform* surface : CollisionModule.Planes)
        if (surface) BounceOff(*surface);
    std::erase_if(_particles, [this](const Particle& particle) {
        return particle.Age >= particle.Lifetime || TouchesTrigger(particle);
    });

    _playTime += seconds;
    // With Duration 0 and no Loop, the first step of more than 0 seconds ends emission before Rate
    // counts, which leaves just the Burst.
    if (!Loop && _playTime > Duration) _playing = false;
    if (_playing) {
        // The fraction is carried over: Rate 6 for 0.25 s owes 1.5, which emits 1 now and, with
        // the 0.5 kept, 2 next time.
        _owedParticles += Rate * seconds;
        const int count = Math::FloorToInt(_owedParticles);
        _owedParticles -= float(count);
        Emit(count);
    }
    return _playing || !_particles.empty();
}

void ParticleEmitter::BounceOff(const Transform& surface) {
    const Transform& own = GetTransform();
    const Plane plane =
        LocalSpace ? Plane(own.InverseTransformDirection(surface.Up()), own.InverseTransformPoint(surface.Position()))
                   : Plane(surface.Up(), surface.Position());
    for (Particle& particle : _particles) {
        if (plane.DistanceTo(particle.Position) >= 0.f) continue;
        particle.Position = plane.ClosestPoint(particle.Position);
        // A speed of -4 along the normal with Bounce 0.5 has 6 added and becomes 2. Min leaves a
        // particle that already moves outwards as it is.
        const float inwards = Math::Min(Dot(particle.Velocity, plane.Normal), 0.f);
        particle.Velocity -= plane.Normal * (inwards * (1.f + CollisionModule.Bounce));
    }
}

bool ParticleEmitter::TouchesTrigger(const Particle& particle) const {
    // Spares a physics query for each particle when there is nothing to touch.
    if (TriggerModule.Colliders.empty()) return false;
    const Vec3 position = LocalSpace ? GetTransform().TransformPoint(particle.Position) : particle.Position;
    return std::ranges::any_of(Physics::OverlapSphere(position, particle.Size / 2.f), [this](Collider* touched) {
        return std::ranges::count(TriggerModule.Colliders, Ref(touched)) > 0;
    });
}
