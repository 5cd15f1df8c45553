/*
 * Drives traps and the crash doll through simulated time and compares the pose they reach with
 * what their delay, duration and speed call for. SpawnTrap writes the property values before any
 * frame runs, then the tests activate the trap, let seconds pass and look at its moving part. The
 * doll is hit by cars of different speeds, and its joints are watched until it lies still. The map
 * mode is global state, which the fixture sets for each test and clears afterwards.
 */
#include <algorithm>

#include "content/ItemTest.h"
#include "content/activators/Doll.h"
#include "content/activators/ObjectMoveActivator.h"
#include "content/activators/ObjectRotateActivator.h"
#include "content/activators/Ragdoll.h"
#include "content/properties/ObjectProperties.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "shell/config/CurrentMapData.h"
#include "support/WheelRig.h"

namespace {

class Activators : public ItemTest {
protected:
    Activators() {
        CurrentMapData::MapModeType = MapModeType::Scenarios;
        AddFloor().Object().SetLayer(LayersData::Ground);
    }
    // The mode is static and outlives the fixture, so without the reset it would reach whatever
    // test runs next in the process.
    ~Activators() override { CurrentMapData::MapModeType = MapModeType::None; }

    /// The values go to the item's properties in order: the delay, then the speed.
    template <class Activator> Activator& SpawnTrap(std::string_view id, std::vector<float> values, Vec3 at = {}) {
        InventoryObject& trap = Spawn(id, at);
        // A trap with fewer float properties than values given makes `at` throw instead of writing
        // past the end.
        for (size_t i = 0; i < values.size(); ++i) trap.GetComponents<ObjectFloatProperty>().at(i)->Current = values[i];
        return *trap.GetComponent<Activator>();
    }

    static float SwingOf(const ObjectRotateActivator& hammer) {
        // Measured from zero with a sign, so a swing to the negative side reads -60 and not 300.
        return Math::DeltaAngle(0.f, hammer._model->EulerAngles().z);
    }

    /// Of any of the limbs as seen from the carrier, adding up every move to and fro.
    float LongestWayInASecond(const std::vector<Joint*>& limbs, const Transform& carrier) {
        // Positions are taken relative to the carrier, so its own travel cancels out. Each frame's
        // step is added to the limb's total, whichever way it goes: a limb that trembles by 1 mm a
        // frame collects 0.06 m in 60 frames, though it never strays further than that millimetre.
        std::vector<float> ways(limbs.size());
        const auto placeOf = [&](size_t i) {
            return carrier.InverseTransformPoint(limbs[i]->GetTransform().Position());
        };
        for (int frame = 0; frame < 60; ++frame) {
            std::vector<Vec3> before;
            for (size_t i = 0; i < limbs.size(); ++i) before.push_back(placeOf(i));
            RunFrames();
            for (size_t i = 0; i < limbs.size(); ++i) ways[i] += Distance(before[i], placeOf(i));
        }
        return std::ranges::max(ways);
    }
};

TEST_F(Activators, AMoveWaitsForItsDelayAndGoesBackAtOnce) {
    auto& ram = SpawnTrap<ObjectMoveActivator>("ram", {2.f});
    RunSeconds(5.f);
    ram.Activate();
    // 1.95 s stay just short of the delay of 2 s. The next run adds 0.1 s, which passes the delay
    // by 0.05 s, and then the whole duration of the move.
    RunSeconds(1.95f);
    EXPECT_THAT(ram._target->LocalPosition(), IsNear(ram._from));
    RunSeconds(0.1f + ram._duration);
    EXPECT_THAT(ram._target->LocalPosition(), IsNear(ram._to));
    // No frame runs between this call and the check, so the way back must be a jump and not a
    // second move.
    ram.Deactivate();
    EXPECT_THAT(ram._target->LocalPosition(), IsNear(ram._from));
}

TEST_F(Activators, InTheSandboxTheyRunByThemselvesButPreviewsDoNot) {
    CurrentMapData::MapModeType = MapModeType::Sandbox;
    auto &press = SpawnTrap<ObjectMoveActivator>("press", {0.f}),
         &preview = SpawnTrap<ObjectMoveActivator>("press", {0.f});
    // Set before the first frame, so the preview has no chance to start by itself.
    preview.GetComponent<InventoryObject>()->IsPreview = true;
    // The samples fall at 3, 6 and 9 durations and must find the press out, back and out again.
    // The wide tolerance allows for the frames by which a sample misses the end of a stroke.
    for (const Vec3 end : {press._to, press._from, press._to}) {
        RunSeconds(3.f * press._duration);
        EXPECT_THAT(press._target->LocalPosition(), IsNear(end, 0.15f));
        EXPECT_THAT(preview._target->LocalPosition(), IsNear(preview._from));
    }
}

TEST_F(Activators, TheHammerSwingsAtItsSpeedAndNotAtAllWithoutOne) {
    auto &hammer = SpawnTrap<ObjectRotateActivator>("hammer", {1.f, 0.5f}),
         &idle = SpawnTrap<ObjectRotateActivator>("hammer", {0.f, 0.f});
    RunFrames();
    hammer.Activate();
    idle.Activate();
    // The delay takes the first second. At speed 0.5 the hammer then needs 1 s from the middle to
    // -60 degrees and 2 s for each full swing of 120 degrees, so the checks at 2, 4 and 6 s meet
    // it at alternate ends.
    for (const auto& [seconds, degrees] : {std::pair{1.f, 0.f}, {1.f, -60.f}, {2.f, 60.f}, {2.f, -60.f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(SwingOf(hammer), degrees, 1.f);
        EXPECT_EQ(SwingOf(idle), 0.f);
    }
    hammer.Deactivate();
    RunSeconds(1.f);
    EXPECT_EQ(SwingOf(hammer), 0.f);
}

TEST_F(Activators, WithoutACustomizableObjectTheyComplainAndUseTheirOwnValues) {
    SceneObject& door = SceneObject::Create("Door");
    auto& swing = door.AddComponent<ObjectRotateActivator>();
    swing._model = &door.CreateChild("Leaf").GetTransform();
    RunFrames();
    swing.Activate();
    // No properties are there to read, so the component's own defaults decide: they bring the leaf
    // to -60 degrees in about half a second.
    RunSeconds(0.52f);
    EXPECT_NEAR(SwingOf(swing), -60.f, 1.f);
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("CustomizableBuilding is null"))));
}

TEST_F(Activators, AStruckDollFallsInOnePieceComesToRestAndStandsAgain) {
    Doll& doll = Spawn<Doll>("crash_doll", {0.f, 0.f, 8.f});
    RunFrames(2);
    const Vec3 standingHips = doll._ragdoll->Hips().Position();
    const std::vector<Joint*> joints = doll.GetComponentsInChildren<Joint>();
    std::vector<Vec3> sockets;
    // The local positions of the standing doll are the reference for stretch: a joint that holds
    // keeps its limb at this place, however the doll as a whole lies.
    for (const Joint* joint : joints) sockets.push_back(joint->GetTransform().LocalPosition());

    // A slow car scoops the doll up, and carries it for as long as it rolls. A glancing one leaves it half
    // propped up, a pose in which it must not creep away.
    const struct {
        // RollingSeconds is how long the car rolls before it brakes. WidestGap bounds the joint
        // stretch over the whole hit, and LeastThrow the distance the hips must travel along z.
        float Speed, Offset, RollingSeconds, WidestGap, LeastThrow;
        bool Carried;
    } hits[] = {{3.f, -0.87f, 1.5f, 0.02f, 0.f, false},
                {4.f, 0.f, 10.f, 0.02f, 8.f, true},
                {8.f, 0.f, 10.f, 0.03f, 8.f, true},
                {20.f, 0.f, 0.f, 0.08f, 8.f, false}};
    for (const auto& [speed, offset, rollingSeconds, widestGap, leastThrow, carried] : hits) {
        SCOPED_TRACE(speed);
        doll.Activate();
        RunSeconds(1.f);
        EXPECT_FALSE(doll.HasFallen());

        const WheelRig car(Vec3::Right * offset);
        car.Launch(speed);
        ASSERT_TRUE(RunUntil([&] { return doll.HasFallen(); }, 4.f));
        float stretch = 0.f, worstStretch = 0.f;
        // Measures on every poll besides answering. `stretch` starts from zero each time, so it
        // ends up describing the last pose polled, while `worstStretch` keeps the maximum of the
        // whole hit.
        const auto atRest = [&] {
            stretch = 0.f;
            for (size_t i = 0; i < joints.size(); ++i)
                stretch = Math::Max(stretch, Distance(joints[i]->GetTransform().LocalPosition(), sockets[i]));
            worstStretch = Math::Max(worstStretch, stretch);
            return doll._ragdoll->GetHips().IsSleeping();
        };
        // The doll must not fall asleep while the car still rolls, or a carried one would stay
        // behind in the air.
        EXPECT_FALSE(RunUntil(atRest, rollingSeconds));
        if (carried) {
            EXPECT_LT(LongestWayInASecond(joints, car.Body->GetTransform()), 0.03f) << "it shakes on the car";
        }
        car.Brake(5000.f);
        EXPECT_TRUE(RunUntil(atRest, 10.f));
        // Two separate limits: joints may give a little during the impact, up to 0.08 m at speed
        // 20, but have to be back within 0.01 m once the doll rests.
        EXPECT_LT(worstStretch, widestGap);
        EXPECT_LT(stretch, 0.01f);
        const Vec3 hips = doll._ragdoll->Hips().Position();
        EXPECT_GT(hips.z - standingHips.z, leastThrow);
        // The ray falls from 5 m above the resting hips and must meet a collider on the object
        // that holds the Doll, so that object has to lie with its figure and not where it once
        // stood.
        EXPECT_THAT(Physics::Raycast({hips + Vec3::Up * 5.f, Vec3::Down})->Collider->GetComponent<Doll>(), &doll);

        // Removed before the doll stands up, so that no car is left in the way of the next hit.
        Destroy(&car.Body->Object());
        doll.Deactivate();
        RunFrames(2);
        EXPECT_THAT(doll._ragdoll->Hips().Position(), IsNear(standingHips, 0.03f));
        // Kinematic again, the standing doll is held in place until the next round activates it.
        EXPECT_TRUE(doll._rigidbody->IsKinematic());
    }
}

TEST_F(Activators, ARemovedDollTakesItsFallenFigureAlong) {
    // Counted before the spawn, so equal numbers at the end mean that the doll and whatever it
    // created on falling are both gone.
    const size_t objects = Scenes::ObjectCount();
    Doll& doll = Spawn<Doll>("crash_doll");
    doll.Activate();
    doll.EnableRagdoll();
    doll._ragdoll->Push(Vec3::Forward, 100.f);
    RunSeconds(1.f);
    // The item's own transform has to follow the pushed figure; otherwise it would still read
    // zero.
    EXPECT_GT(doll.GetTransform().Position().z, 1.f);
    doll.Remove();
    RunFrames(2);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

} // namespace
