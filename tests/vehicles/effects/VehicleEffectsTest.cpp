/*
 * Drives parked cars into drifts, sand and walls and checks which particles and tyre marks appear.
 * Particles are counted over the whole scene by the name of the emitter's object, while tyre marks
 * are counted on the car, which tells marks being drawn from those left on the ground. Most tests
 * follow one path: park a car, set the pedals, let the game run, compare the counts and take a
 * screenshot. Others call the effects component directly, where driving would not reach a given
 * strength or state exactly.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/WatchedDrive.h"
#include "vehicles/damage/DamageableObject.h"
#include "vehicles/effects/CarVFX.h"
#include "vehicles/effects/LookAtTransform.h"

using namespace Zelvan;

namespace {

class VehicleEffects : public WatchedDrive {
protected:
    CarVFX& Effects() const { return *car->GetComponentInChildren<CarVFX>(); }

    // Adds up all emitters of that name, so one effect spread over several wheels or pipes gives a
    // single figure.
    static int ParticlesOf(std::string_view effect) {
        int count = 0;
        for (const ParticleEmitter* emitter : Scenes::FindAll<ParticleEmitter>())
            if (emitter->Object().Name == effect) count += emitter->ParticleCount();
        return count;
    }
    // Counts the trails under the car, the ones being drawn. A finished trail leaves the car's
    // hierarchy but stays in the scene.
    int DrawingTrails() const { return int(car->GetComponentsInChildren<TrailRenderer>().size()); }
    void Drift() {
        SpeedUpTo(22.f);
        pedals.Gas = 0.f;
        pedals.HandBrakeOn = true;
        pedals.Steering = 0.7f;
        game.RunSeconds(1.1f);
    }
    void Halt() {
        pedals.Gas = pedals.Steering = 0.f;
        pedals.HandBrakeOn = true;
        game.Await(
            "a standstill", [&] { return car->CurrentSpeed < 0.05f; }, 20.f);
    }
};

TEST_F(VehicleEffects, ADriftSmokesAndLeavesMarksThatAreUsedAgain) {
    Park("coupe");
    EXPECT_EQ(ParticlesOf("Tyre smoke") + DrawingTrails(), 0);
    Drift();
    EXPECT_GT(ParticlesOf("Tyre smoke"), 10);
    EXPECT_GE(DrawingTrails(), 2);
    WatchFrom({7.f, 4.f, 5.f});
    game.Screenshot("effects-drift");

    car->ResetVehicle();
    // The reset carries the car away, so its trails must be let go at once; otherwise a mark would
    // stretch to the new place.
    EXPECT_EQ(DrawingTrails(), 0);
    EXPECT_FALSE(Scenes::FindAll<TrailRenderer>().empty()) << "the marks stay on the ground";
    Halt();
    // The car is halted first so that no new mark starts, and the wait then outlasts the youngest
    // one.
    game.RunSeconds(Effects().TrailRef->Lifetime + 1.f);
    EXPECT_TRUE(Scenes::FindAll<TrailRenderer>().empty());

    const size_t objects = Scenes::ObjectCount();
    Effects().UpdateTrail(*car->Wheels[0], true);
    EXPECT_EQ(DrawingTrails(), 1);
    // The new trail added no object to the scene, so a faded one was taken back into use.
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(VehicleEffects, SandIsThrownUpOnlyOnTheMove) {
    Park("pickup", GroundType::Sand);
    EXPECT_EQ(ParticlesOf("Dust"), 0);
    SpeedUpTo(16.f);
    pedals.Steering = 0.5f;
    game.RunSeconds(1.f);
    EXPECT_GT(ParticlesOf("Dust"), 10);
    game.Screenshot("effects-dust");
}

TEST_F(VehicleEffects, ScrapingAlongAWallSparks) {
    Park("hatchback");
    AddBlock({2.2f, 0.5f, 0.f}, {1.f, 1.f, 1000.f});
    SpeedUpTo(18.f);
    // A slight turn keeps the car's side rubbing along the block while it rolls.
    pedals.Steering = 0.25f;
    game.Await(
        "sparks", [] { return ParticlesOf("Sparks") > 40; }, 3.f);
    game.RunFrames(20);
    WatchFrom({1.2f, 2.6f, -6.f});
    game.Screenshot("effects-sparks");
}

TEST_F(VehicleEffects, TheFirstEntryForTheLayerAndTheStrengthPicksTheEffect) {
    Park("hatchback");
    ParticleEmitter* special = Effects().ExhaustParticles[0];
    // The entry covers layer 3 and strengths from 2 up to, but not including, 5: 2 on layer 3
    // finds it, while 5 on layer 3 and 2 on layer 0 fall back to the default.
    Effects().CollisionParticlesList = {{special, Layers::Bit(3), 2.f, 5.f}};
    EXPECT_EQ(Effects().GetParticlesForCollision(2.f, 3), special);
    EXPECT_EQ(Effects().DefaultCollisionParticles, Effects().GetParticlesForCollision(5.f, 3));
    EXPECT_EQ(Effects().DefaultCollisionParticles, Effects().GetParticlesForCollision(2.f, 0));
}

TEST_F(VehicleEffects, ThePipesPuffUnderLoadAndFlameOnBoostAndBackfire) {
    Park("coupe");
    SpeedUpTo(12.f);
    EXPECT_GT(ParticlesOf("Exhaust"), 0);
    EXPECT_EQ(ParticlesOf("Boost flame"), 0);
    WatchFrom({-3.f, 1.4f, -5.5f});
    // Raising the event by hand gives a backfire at a known moment, without waiting for the engine
    // to produce one.
    car->BackFireAction.Raise();
    game.RunFrames(2);
    EXPECT_GT(ParticlesOf("Backfire"), 0);
    game.Screenshot("effects-backfire");

    pedals.BoostOn = true;
    game.RunSeconds(0.3f);
    EXPECT_GT(ParticlesOf("Boost flame"), 0);
    game.Screenshot("effects-boost");
}

TEST_F(VehicleEffects, ADamagedEngineSmokesByItsHealthUntilItIsMended) {
    Park("hatchback");
    const auto smokes = [&] {
        return std::vector<bool>{Effects().EngineHealth75Particles->IsPlaying(),
                                 Effects().EngineHealth50Particles->IsPlaying(),
                                 Effects().EngineHealth25Particles->IsPlaying()};
    };
    DamageableObject& engine = *car->EngineDamageableObject;
    // Lifts the limit on a single hit, so that one call can reach each stage exactly.
    engine.MaxDamage = Math::Infinity;
    // The 50 smoke takes the place of the 75 one, while the 25 smoke joins the 50 one instead of
    // replacing it.
    const std::pair<float, std::vector<bool>> stages[] = {{0.8f, {false, false, false}},
                                                          {0.6f, {true, false, false}},
                                                          {0.45f, {false, true, false}},
                                                          {0.2f, {false, true, true}}};
    for (const auto& [health, expected] : stages) {
        // The damage is the gap between the present health and the wanted share: with 100 health,
        // going from 0.8 to 0.6 takes 80 - 60 = 20.
        engine.SetDamage(engine.Health - health * engine.InitHealth);
        EXPECT_EQ(smokes(), expected) << health;
    }
    game.RunSeconds(2.f);
    WatchFrom({-4.f, 2.f, 6.f});
    game.Screenshot("effects-engine-smoke");
    engine.RestoreObject();
    EXPECT_EQ(smokes(), std::vector<bool>(3, false));
}

TEST_F(VehicleEffects, WithoutAVehicleTheySaySoAndSwitchOff) {
    EXPECT_FALSE(SceneObject::Create("Stray").AddComponent<VehicleVFX>().Enabled());
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("[Stray] VehicleVFX without VehicleController in parent"));
}

TEST_F(VehicleEffects, APieceKeepsPointingAtItsTarget) {
    SceneObject& frame = SceneObject::Create("Frame");
    frame.GetTransform().SetEulerAngles({0, 40, 0});
    auto& arm = frame.CreateChild("Arm").AddComponent<LookAtTransform>();
    arm.TargetTransform = &SceneObject::Create("Hub").GetTransform();
    arm.TargetTransform->SetPosition({3, 0, 0});
    // A quarter turn about x brings the up axis to where forward would point. The hub lies along
    // +x, so the arm's up must face that way, whatever the frame's own 40 degrees.
    arm.RotationOffset = {90, 0, 0};
    game.RunFrames(2);
    EXPECT_LT(Angle(arm.GetTransform().Up(), Vec3::Right), 0.1f);
}

} // namespace
