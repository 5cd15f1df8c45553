/*
 * Puts a vehicle from its template on lit ground, with a camera fixed to it as a child object.
 * `Park` must come first, since it sets the references that the other helpers use. From then on
 * the test writes to `pedals`, which the vehicle was given as its control, and runs frames to see
 * the effect.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"
#include "vehicles/car/CarController.h"
#include "world/kit/ModelKit.h"
#include "world/vehicles/Grounds.h"
#include "world/vehicles/Vehicles.h"

/// One real vehicle on flat ground, worked by the test and watched by a camera, for tests of what is seen and heard.
class WatchedDrive : public GameTest {
protected:
    using GameTest::GameTest;

    // Values stay as set until the test changes them; nothing springs back to 0.
    struct Pedals : Tracked, Zelvan::ICarControl {
        float Gas = 0.f, Brake = 0.f, Steering = 0.f;
        bool HandBrakeOn = false, BoostOn = false;

        float Acceleration() const override { return Gas; }
        float BrakeReverse() const override { return Brake; }
        float Horizontal() const override { return Steering; }
        float Pitch() const override { return 0.f; }
        bool HandBrake() const override { return HandBrakeOn; }
        bool Boost() const override { return BoostOn; }
    };

    Pedals pedals;
    Ref<Zelvan::CarController> car;
    Ref<Transform> eye;

    /// Its engine is still off.
    void Park(std::string_view id, Zelvan::GroundType ground = Zelvan::GroundType::Asphalt) {
        ModelKit::AddDaylight();
        const Color color = ground == Zelvan::GroundType::Sand ? Palette::Sand : Palette::Asphalt;
        // The top of the block lies at y = 0. The colour is only for the eye, and grounds other
        // than sand get that of asphalt; the mark carries the actual type.
        MarkGround(AddBlock({0, -1, 0}, {6000, 2, 6000}, color), ground);
        car = &Instantiate(*Resources::LoadTemplate<Zelvan::CarController>(VehicleTemplatePath(id)));
        car->Initialize();
        // Handed over before `Activate`, so that the vehicle has its control once it is active.
        car->CarControl = &pedals;
        car->Activate();
        eye = &car->Object().CreateChild("Eye").AddComponent<Camera>().GetTransform();
        // From behind, to one side and above: the view runs along (3, -1.8, 7), to a point 0.6
        // above the vehicle's origin.
        WatchFrom({-3.f, 2.4f, -7.f});
        // Gives the vehicle time to settle on its springs before the test begins.
        game.RunSeconds(1.f);
    }
    /// In the car's space.
    void WatchFrom(Vec3 place) { eye->SetLocalPose(place, Quat::LookRotation(Vec3::Up * 0.6f - place)); }
    // The gas is still fully open on return, so the vehicle goes on accelerating unless the test
    // eases it.
    void SpeedUpTo(float speed) {
        pedals.Gas = 1.f;
        game.Await(
            "speed", [&] { return car->CurrentSpeed >= speed; }, 30.f);
    }
    static SceneObject& AddBlock(Vec3 center, Vec3 size, Color color = Palette::Concrete) {
        SceneObject& block = SceneObject::Create("Block");
        block.GetTransform().SetPosition(center);
        // The mesh and the collider share one size, so what is seen is what is hit.
        ModelKit::Show(block, MeshBuilder().Tint(color).Box({}, size).Build());
        block.AddComponent<BoxCollider>().SetSize(size);
        return block;
    }
};
