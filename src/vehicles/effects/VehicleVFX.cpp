/*
 * Emits ground particles and draws skid trails for each wheel every frame, and plays a particle
 * effect when the vehicle reports a collision or a scrape. A trail goes from the template or the
 * free list to a slipping wheel, then to a holder outside the vehicle to fade, and back to the
 * free list. ActiveTrails holds the ones still being drawn, and a reset of the vehicle releases
 * them first. OnCreate must find the vehicle before any of this can run.
 */
#include "vehicles/effects/VehicleVFX.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "vehicles/base/VehicleController.h"
#include "vehicles/effects/Scraping.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {

namespace {

constexpr float FullDustSpeed = 30.f;         ///< m/s.
constexpr float SmallestGroundParticle = 1.f; ///< Metres.

// Turns per minute into m/s at the tread, with 2 pi / 60 shortened to pi / 30: a radius of 0.3 m
// at 1000 rpm gives about 31.4.
float SurfaceSpeed(const Wheel& wheel) { return wheel.Radius() * Math::Pi * wheel.RPM() / 30.f; }

} // namespace

DEFINE_TYPE(VehicleVFX) {
    FIELDS(MinTimeBetweenCollisions, DefaultCollisionParticles, CollisionParticlesList, TrailRef);
}

void VehicleVFX::OnCreate() {
    if (TrailRef) TrailRef->Object().SetActive(false);
    Vehicle = GetComponentInParent<VehicleController>();
    if (!Vehicle) return DisableForLackOfVehicle();

    Vehicle->BeforeResetVehicleAction.Subscribe(this, &VehicleVFX::ResetAllTrails);
    Vehicle->CollisionAction.Subscribe(this, &VehicleVFX::PlayCollisionParticles);
    Vehicle->CollisionStayAction.Subscribe(this, &VehicleVFX::CollisionStay);

    // One holder is shared by the vehicles, each with its own child below it, so a trail left
    // there does not move with its vehicle.
    if (!EffectsHolder) EffectsHolder = &SceneObject::Create("Effects Holder").GetTransform();
    ParentForEffects =
        &SceneObject::Create(fmt::format("Effects for {}", Vehicle->Object().Name), EffectsHolder).GetTransform();
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) ActiveTrails[wheel] = nullptr;
}

// The skid marks outlive their vehicle, until they have faded.
void VehicleVFX::OnDestroy() {
    if (ParentForEffects) Destroy(&ParentForEffects->Object(), TrailRef ? TrailRef->Lifetime : 0.f);
}

void VehicleVFX::DisableForLackOfVehicle() {
    Log::Error("[{}] VehicleVFX without VehicleController in parent", Object().Name);
    SetEnabled(false);
}

void VehicleVFX::OnFrame() {
    if (!Vehicle) return;
    const float chance = Random::Value();
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (!wheel) continue;
        const bool hasSlip = wheel->HasForwardSlip() || wheel->HasSideSlip();
        if (!wheel->IsDead() && Vehicle->VehicleIsVisible()) EmitGroundParticle(*wheel, hasSlip, chance);
        // Called even without slip, since that is what lets go of the wheel's trail.
        UpdateTrail(*wheel, hasSlip && !wheel->IsDead() && !wheel->StopEmitFX && wheel->IsGrounded());
    }
}

void VehicleVFX::EmitGroundParticle(Wheel& wheel, bool hasSlip, float chance) {
    const GroundConfigPtr& ground = wheel.CurrentGroundConfig();
    ParticleEmitter* emitter = !ground ? nullptr : hasSlip ? ground->SlipParticles.Get() : ground->IdleParticles.Get();
    if (!emitter || !Vehicle->RB) return;

    // The factors multiply: chance 0.5, temperature 0.8 and 15 of 30 m/s give 0.2. Size is then
    // held to at least 1 m, but the lifetime may shrink further.
    float strength = chance;
    if (ground->TemperatureDependent) strength *= wheel.WheelTemperature;
    if (ground->SpeedDependent)
        strength *= Math::Clamp01(Math::Max(Vehicle->CurrentSpeed, SurfaceSpeed(wheel)) / FullDustSpeed);

    const WheelHit& hit = wheel.GetHit();
    emitter->Emit({
        .Position = wheel.GetTransform().Position().WithY(hit.Point.y),
        .Velocity = hit.SidewaysDir * hit.SidewaysSlip - hit.ForwardDir * hit.ForwardSlip + Vehicle->RB->Velocity(),
        .StartSize = Math::Max(strength * emitter->StartSize, SmallestGroundParticle),
        .StartLifetime = strength * emitter->StartLifetime,
        .StartColor = emitter->StartColor,
    });
}

void VehicleVFX::UpdateTrail(Wheel& wheel, bool hasSlip) {
    Ref<TrailRenderer>& trail = ActiveTrails[&wheel];
    if (!hasSlip) {
        // Emptying the entry makes the next slip take another trail, so two skids are not joined
        // by a line.
        if (trail) SetTrailAsFree(*std::exchange(trail, nullptr));
        return;
    }
    if (!TrailRef || !wheel.WheelView) return;
    const Vec3 position =
        wheel.WheelView->Position() + wheel.GetTransform().Up() * (OffsetHitHeightForTrail - wheel.Radius());
    if (trail) return trail->GetTransform().SetPosition(position);
    trail = &GetTrail(position);
    trail->GetTransform().SetParent(&wheel.GetTransform());
}

TrailRenderer& VehicleVFX::GetTrail(Vec3 position) {
    Ref<TrailRenderer> trail;
    // The loop's step also pops the trail that ends the search, and empty references are dropped
    // on the way.
    for (; !trail && !FreeTrails.empty(); FreeTrails.pop_front()) trail = FreeTrails.front();
    if (!trail) trail = &Instantiate(*TrailRef, ParentForEffects);
    // A reused trail still has the tilt at which the last wheel left it.
    trail->GetTransform().SetPose(position, TrailRef->GetTransform().Rotation());
    trail->Object().SetActive(true);
    trail->Clear();
    return *trail;
}

void VehicleVFX::SetTrailAsFree(TrailRenderer& trail) {
    if (Object().ActiveInHierarchy()) StartRoutine(WaitVisibleTrail(&trail));
    else trail.GetTransform().SetParent(ParentForEffects);
}

// Runs before a reset, so that the marks stay behind and are not drawn on to wherever the vehicle
// goes next.
void VehicleVFX::ResetAllTrails() {
    for (auto& [wheel, trail] : ActiveTrails)
        if (trail) SetTrailAsFree(*std::exchange(trail, nullptr));
}

Routine VehicleVFX::WaitVisibleTrail(Ref<TrailRenderer> trail) {
    trail->GetTransform().SetParent(ParentForEffects);
    // The mark must fade before its trail is reused, and the trail may be gone by the end of the
    // wait.
    co_await GameSeconds{trail->Lifetime};
    if (!trail) co_return;
    trail->Clear();
    trail->Object().SetActive(false);
    FreeTrails.push_back(trail);
}

void VehicleVFX::CollisionStay(VehicleController& vehicle, const Collision& collision) {
    if (IsScraping(vehicle, collision)) PlayCollisionParticles(vehicle, collision);
}

void VehicleVFX::PlayCollisionParticles(VehicleController& vehicle, const Collision& collision) {
    // One pause covers hits and scrapes alike, whatever was touched.
    if (!vehicle.VehicleIsVisible() || Time::Now() - LastCollisionTime < MinTimeBetweenCollisions) return;
    LastCollisionTime = Time::Now();
    if (collision.Contacts.empty()) return;

    // Only the speed along the normal counts: 10 m/s at 30 degrees to a wall is 5.
    const float magnitude = std::abs(Dot(collision.RelativeVelocity, collision.Contacts.front().Normal));
    ParticleEmitter* emitter = GetParticlesForCollision(magnitude, OtherObjectLayer(collision));
    if (!emitter) return;
    // A burst at every contact would multiply the effect, so only the last one shows it.
    emitter->GetTransform().SetPosition(collision.Contacts.back().Point);
    emitter->Play();
}

// The first matching entry wins, so the order of the list matters. Ranges of 0 to 5 and 5 to 10 do
// not overlap, as 5 falls in the second.
ParticleEmitter* VehicleVFX::GetParticlesForCollision(float magnitude, int layer) const {
    for (const CollissionParticles& entry : CollisionParticlesList)
        if (Layers::Contains(entry.CollisionLayer, layer) && magnitude >= entry.MinMagnitudeCollision &&
            magnitude < entry.MaxMagnitudeCollision)
            return entry.Particles;
    return DefaultCollisionParticles;
}

} // namespace Zelvan
