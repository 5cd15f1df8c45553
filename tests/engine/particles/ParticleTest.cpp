/*
 * Emits particles by hand or by playing an emitter, runs some time and checks their count,
 * position or picture. Emit takes world coordinates whatever the pose of the object, while with
 * LocalSpace the particles are read back relative to it.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

class Particles : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Smoke");
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
};

TEST_F(Particles, AnEmittedParticleKeepsItsOwnCourseUntilItsTimeIsUp) {
    emitter.Emit({.Position = Vec3(1, 2, 3), .Velocity = Vec3(2, 0, 0), .StartLifetime = 0.6f});
    // A velocity that is not finite yields no particle, so the count below stays 1.
    emitter.Emit({.Velocity = Vec3(std::nanf(""), 0, 0)});
    object.GetTransform().SetPosition({50, 0, 0});
    // Two units per second for 0.5 s lead from x = 1 to 2; moving the object does not carry the
    // particle along.
    RunSeconds(0.5f);
    ASSERT_EQ(emitter.ParticleCount(), 1);
    EXPECT_THAT(emitter.Particles()[0].Position, IsNear(Vec3(2, 2, 3), 0.05f));
    RunSeconds(0.2f);
    EXPECT_FALSE(emitter.IsLive());
}

TEST_F(Particles, PlayingStartsTheChildrenTooAndKeepsToTheLimit) {
    ParticleEmitter& child = object.CreateChild("Sparks").AddComponent<ParticleEmitter>();
    child.Burst = 30;
    child.MaxParticles = 20;
    // 20 per second for 0.5 s gives 10. The child starts with its parent, and MaxParticles cuts
    // its burst of 30 to 20.
    emitter.Rate = 20.f;
    emitter.Duration = 0.5f;
    emitter.Play();
    RunSeconds(0.8f);
    EXPECT_NEAR(emitter.ParticleCount(), 10, 1);
    EXPECT_EQ(child.ParticleCount(), 20);
    EXPECT_FALSE(emitter.IsPlaying());

    object.SetActive(false);
    emitter.Emit();
    EXPECT_FALSE(emitter.IsLive());
}

TEST_F(Particles, TheyBounceOffTheirPlanesAndEndInTheirTriggers) {
    const auto addBox = [](Vec3 position) {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition(position);
        return &box.AddComponent<BoxCollider>();
    };
    object.GetTransform().SetPose({7, 3, 0}, Quat::Euler(0, 0, 90));
    emitter.CollisionModule.Planes = {&SceneObject::Create("Floor").GetTransform()};
    emitter.TriggerModule.Colliders = {addBox({5, 1, 0})};
    // This box is not among the trigger colliders, so the particle that starts inside it must
    // ignore it.
    addBox({0, 1, 0});

    for (const bool localSpace : {false, true}) {
        emitter.Clear();
        emitter.LocalSpace = localSpace;
        // Falls to the plane and rises again. Without loss its 3 units of travel would end near y
        // = 2, so the expected 1 shows that the bounce takes speed away.
        emitter.Emit({.Position = Vec3(0, 1, 0), .Velocity = Vec3(0, -4, 0), .StartSize = 0.1f});
        // Reaches the listed box around x = 5 within the 0.75 s and is removed, which leaves one
        // particle.
        emitter.Emit({.Position = Vec3(3, 1, 0), .Velocity = Vec3(4, 0, 0), .StartSize = 0.1f});
        RunSeconds(0.75f);
        ASSERT_EQ(emitter.ParticleCount(), 1);
        const Vec3 position = emitter.Particles()[0].Position;
        EXPECT_THAT(localSpace ? object.GetTransform().TransformPoint(position) : position,
                    IsNear(Vec3(0, 1, 0), 0.1f));
    }
}

TEST_F(Particles, ACameraSeesThemWhereTheyAre) {
    object.AddComponent<ParticleRenderer>().SetSharedMaterial(Material::Create("Unlit/Transparent"));
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Clear = CameraClear::SolidColor;
    camera.BackgroundColor = Color::Black;
    // The particle stays 5 units in front of the camera although its object is far behind it.
    object.GetTransform().SetPosition({0, 0, -100});
    emitter.Emit({.Position = Vec3(0, 0, 5), .StartColor = Color::Red});

    const auto picture = Graphics::CaptureScreen();
    EXPECT_GT(picture->GetPixel(picture->Width() / 2, picture->Height() / 2).r, 200);
    EXPECT_EQ(picture->GetPixel(picture->Width() / 4, picture->Height() / 2).r, 0);
}

} // namespace
