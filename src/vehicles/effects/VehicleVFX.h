#pragma once

#include <deque>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class ParticleEmitter;
class TrailRenderer;

namespace Zelvan {

class VehicleController;
class Wheel;

/// The effect of collisions with some layers, for a range of strengths in m/s.
struct CollissionParticles {
    Ref<ParticleEmitter> Particles;
    LayerMask CollisionLayer = 0;
    float MinMagnitudeCollision = 0.f; ///< Included.
    float MaxMagnitudeCollision = 0.f; ///< Left out.
};

/// Dust and smoke under a vehicle's wheels, skid marks behind them, and sparks where it hits something.
class VehicleVFX : public Component {
    DECLARE_TYPE(VehicleVFX, Component)

public:
    static constexpr float OffsetHitHeightForTrail = 0.05f; ///< Metres above the tyre's contact.

    float MinTimeBetweenCollisions = 0.1f; ///< Seconds.
    Ref<ParticleEmitter> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    Ref<TrailRenderer> TrailRef;

    /// The trail that each wheel is drawing, if any.
    OrderedMap<Ref<Wheel>, Ref<TrailRenderer>> ActiveTrails;

    void UpdateTrail(Wheel& wheel, bool hasSlip);
    TrailRenderer& GetTrail(Vec3 position);
    void SetTrailAsFree(TrailRenderer& trail);
    void ResetAllTrails();
    Routine WaitVisibleTrail(Ref<TrailRenderer> trail);

    void CollisionStay(VehicleController& vehicle, const Collision& collision);
    void PlayCollisionParticles(VehicleController& vehicle, const Collision& collision);
    ParticleEmitter* GetParticlesForCollision(float magnitude, int layer) const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    void DisableForLackOfVehicle();

    Ref<VehicleController> Vehicle;

private:
    void EmitGroundParticle(Wheel& wheel, bool hasSlip, float chance);

    static inline Ref<Transform> EffectsHolder;

    std::deque<Ref<TrailRenderer>> FreeTrails;
    Ref<Transform> ParentForEffects;
    float LastCollisionTime = 0.f;
};

} // namespace Zelvan
