/*
 * Plays whole scenarios and measures what they do to cars, props and traps: whether bots keep to
 * their paths, how deep the dents are, and whether a stop restores the map. A test opens a map,
 * places objects and lays paths, then plays. Cars are looked up after the play has begun and
 * belong to that play, while the placed bot stays as the mark of where it started. One button both
 * starts and stops, so the calls have to alternate.
 */
#include <malloc.h>

#include "content/activators/Doll.h"
#include "content/activators/Ragdoll.h"
#include "content/bots/CarPath.h"
#include "content/bots/VehicleBot.h"
#include "content/scenarios/Scenarions.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "shell/camera/FPSController.h"
#include "support/Bots.h"
#include "support/MapTest.h"
#include "support/WheelRig.h"
#include "vehicles/ai/DriftAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"

using namespace Zelvan;

namespace {

class Scenarios : public MapTest {
protected:
    // The same button does both, so what a call does depends on how many came before it.
    void PlayOrStop() { game.Tap("PlayScenario"); }

    // The controller is disabled before the pose is set, or it could move the camera again. It
    // stays disabled for the rest of the test. Screen points should be worked out after this call,
    // as they depend on the view.
    void LookFrom(Vec3 eye, Vec3 target) {
        auto& rig = *Scenes::Find<Code::Logic::PlayerControl::FPSController>();
        rig.SetEnabled(false);
        rig.GetTransform().SetPose(eye, Quat::LookRotation(target - eye));
        game.RunFrames(2);
    }

    // Compares the vertices with their initial places, mesh by mesh, and keeps the largest
    // distance. A vertex moved by 0.3 along x and 0.4 along z counts as 0.5, and an undamaged car
    // gives exactly zero. Both lists must have the same length.
    static float DeepestDent(const CarController& car) {
        float deepest = 0.f;
        for (const DamageMeshData& mesh : car.GetComponent<VehicleDamageController>()->DamageableMeshes)
            for (size_t i = 0; i < mesh.Verts.size(); ++i)
                deepest = Math::Max(deepest, Distance(mesh.Verts[i], mesh.InitialVerts[i]));
        return deepest;
    }

    /// One comes round the corner from the side road, the other along the main road to meet it.
    std::array<SceneObject*, 2> StageCrash() {
        OpenMap("Scenarios", "T-junction");
        // The hatchback turns from x 2 onto the line z 2 and goes towards negative x. The coupe
        // comes from x -130 along the same line in the other direction, so the two meet head-on.
        SceneObject& turning = Spawn("hatchback_bot", {2.f, 0.f, -35.f});
        LayPath(turning,
                {{2.f, 0.f, -20.f},
                 {2.f, 0.f, -8.f},
                 {-2.f, 0.f, 0.f},
                 {-12.f, 0.f, 2.f},
                 {-30.f, 0.f, 2.f},
                 {-70.f, 0.f, 2.f}},
                50);
        // A turn of 90 degrees makes the car face positive x, where its path leads.
        SceneObject& oncoming = Spawn("coupe_bot", {-130.f, 0.f, 2.f}, Quat::Euler(0.f, 90.f, 0.f));
        LayPath(oncoming, {{-120.f, 0.f, 2.f}, {-60.f, 0.f, 2.f}, {60.f, 0.f, 2.f}}, 65);
        game.RunFrames();
        return {&turning, &oncoming};
    }
};

TEST_F(Scenarios, APlayerDrawsAPathAndTheBotDrivesIt) {
    OpenMap("Scenarios", "T-junction");
    SceneObject& bot = Spawn("pickup_bot", {0.f, 0.f, -40.f});
    LookFrom({14.f, 12.f, -36.f}, {0.f, 0.f, -32.f});
    game.TapAt(game.PointOf(bot.GetTransform().Position() + Vec3::Up));
    game.Tap("Add path point");

    // Index 0 is the start point, so the point just added by the button has index 1.
    CarPathPoint& point = PathOf(bot).Point(1);
    game.RunFrames(2);
    const Vec3 start = point.GetTransform().Position();
    // The finger takes hold 1.8 ahead of the point, on its arrow, and both ends of the drag carry
    // that offset, so the point itself should move by 12.
    const Vec3 arrow = start + Vec3::Forward * 1.8f;
    game.Drag(game.PointOf(arrow), game.PointOf(arrow + Vec3::Forward * 12.f), 50);
    EXPECT_THAT(point.GetTransform().Position(), IsNear(start + Vec3::Forward * 12.f, 1.5f));
    game.Slide("Speed", 0.1f);
    EXPECT_NEAR(point.Info.Speed, 25, 2);
    game.Screenshot("bot_path");

    PlayOrStop();
    // The drawn path is hidden while the scenario plays.
    EXPECT_FALSE(PathOf(bot).Object().ActiveInHierarchy());
    game.Await("the end of the path", [&] { return CarOf(bot).AIControl->Finished(); });
    PlayOrStop();
    // Once stopped, the bot's own model has to be visible again in place of the car.
    EXPECT_TRUE(bot.GetComponent<VehicleBot>()->_modelContainer->ActiveInHierarchy());
}

TEST_F(Scenarios, ABotKeepsToThePathsSpeedInKilometresAnHour) {
    OpenMap("Scenarios", "Plane");
    SceneObject& bot = Spawn("hatchback_bot", {0.f, 0.f, 0.f});
    LayPath(bot, {{0.f, 0.f, 60.f}, {0.f, 0.f, 120.f}, {0.f, 0.f, 180.f}}, 30);
    PlayOrStop();
    // Up to the first point of its own, the car speeds up from the start point's speed.
    game.Await(
        "the first point", [&] { return CarOf(bot).GetTransform().Position().z > 65.f; }, 20.f);
    // The extremes start beyond the speeds expected, so the first frame replaces both.
    float slowest = 1000.f, fastest = 0.f;
    // At 60 frames a second this is three seconds. A speed of 30 kilometres an hour is about 8.3
    // metres a second, so the car gets from z 65 to about 90 and stays between two points that
    // share that speed.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game.RunFrames();
        slowest = Math::Min(slowest, CarOf(bot).SpeedInHour());
        fastest = Math::Max(fastest, CarOf(bot).SpeedInHour());
    }
    EXPECT_GT(slowest, 25.f);
    EXPECT_LT(fastest, 35.f);
}

TEST_F(Scenarios, TwoBotsFollowTheirPathsMeetAndCrumple) {
    const auto [turning, oncoming] = StageCrash();
    LookFrom({-20.f, 16.f, -22.f}, {-8.f, 0.f, -5.f});
    game.Screenshot("scenario_staged");
    PlayOrStop();
    // The cars exist once the play has begun, and these references hold because the test does not
    // stop it.
    CarController &hatchback = CarOf(*turning), &coupe = CarOf(*oncoming);
    float widest = 0.f;
    game.Await(
        "the crash",
        [&] {
            // The condition also does the measuring: it keeps the largest distance between the car
            // and its place on the path up to the first dent.
            widest = Math::Max(
                widest, Distance(hatchback.GetTransform().Position(), hatchback.AIControl->ProgressPoint.Position));
            return DeepestDent(hatchback) > 0.f;
        },
        20.f);
    EXPECT_LT(widest, 2.5f);
    // The corner is at x near zero, so this proves that the car had made the turn before it was
    // hit.
    EXPECT_LT(hatchback.GetTransform().Position().x, -15.f);
    // The wait above ends at the first dent, and the crash needs a little longer to reach its full
    // depth.
    game.RunSeconds(0.6f);
    EXPECT_GT(DeepestDent(hatchback), 0.1f);
    EXPECT_GT(DeepestDent(coupe), 0.1f);
    const Vec3 wreck = hatchback.GetTransform().Position();
    LookFrom(wreck + Vec3(0.f, 3.5f, -7.f), wreck + Vec3::Left * 2.f);
    game.Screenshot("scenario_crash");
}

TEST_F(Scenarios, StopPutsEverythingBackTwentyTimesInARow) {
    OpenMap("Scenarios", "Plane");
    // The van and the coupe face each other 36 apart on the line z 40, and each path leads past
    // the other car. At 216 kilometres an hour, which is 60 metres a second, they crash close to
    // the doll at x 8.
    SceneObject &left = Spawn("van_bot", {-18.f, 0.f, 40.f}, Quat::Euler(0.f, 90.f, 0.f)),
                &right = Spawn("coupe_bot", {18.f, 0.f, 40.f}, Quat::Euler(0.f, -90.f, 0.f));
    LayPath(left, {{40.f, 0.f, 40.f}}, 216);
    LayPath(right, {{-40.f, 0.f, 40.f}}, 216);
    Doll& doll = *Spawn("crash_doll", {8.f, 0.f, 40.f}).GetComponent<Doll>();
    Spawn("hammer", {0.f, 0.f, 60.f});

    size_t objects = 0, bytes = 0;
    for (int round = 0; round < 20; ++round) {
        PlayOrStop();
        game.RunSeconds(4.f);
        // A round in which nothing fell or broke would prove nothing about the restoring, so the
        // crash is checked before the stop.
        ASSERT_TRUE(doll.HasFallen());
        ASSERT_GT(DeepestDent(CarOf(left)), 0.f);
        PlayOrStop();
        game.RunSeconds(0.2f);
        // The positions are compared exactly, so a small drift cannot build up over twenty rounds
        // unnoticed.
        ASSERT_EQ(doll.GetTransform().Position(), Vec3(8.f, 0.f, 40.f));
        ASSERT_EQ(left.GetTransform().Position(), Vec3(-18.f, 0.f, 40.f));
        // Measurements are taken after the third and the last round. What the first plays allocate
        // once and keep is thus part of the baseline and does not count as growth.
        if (round != 2 && round != 19) continue;

        // Skid marks and sounds outlive their cars for a while.
        game.RunSeconds(40.f);
        game.TakeInfoLines();
        if (round == 2) objects = Scenes::ObjectCount(), bytes = mallinfo2().uordblks;
    }
    EXPECT_EQ(Scenes::ObjectCount(), objects);
    // The heap in use may grow by 300,000 bytes over the 17 rounds in between, about 17,600 a
    // round. The object count above has no such margin.
    EXPECT_LT(mallinfo2().uordblks, bytes + 300'000);
}

TEST_F(Scenarios, StopPutsBackWhatABotPushedAboutAndTheNextPlayBeginsTheSame) {
    OpenMap("Scenarios", "Plane");
    SceneObject& bot = Spawn("van_bot", {0.f, 0.f, 10.f});
    LayPath(bot, {{0.f, 0.f, 70.f}}, 50);
    // The three items stand in the van's lane, a little off its middle line and a few metres
    // apart, so that it pushes them one after another.
    const std::vector<SceneObject*> items = {&Spawn("crate", {0.3f, 0.f, 22.f}, Quat::Euler(0.f, 20.f, 0.f)),
                                             &Spawn("barrel", {-0.8f, 0.f, 25.f}), &Spawn("cone", {0.8f, 0.f, 28.f})};
    // The items settle before their poses are noted, or the settling itself would look like a
    // failed restore.
    game.RunSeconds(2.f);
    std::vector<std::pair<Vec3, Quat>> standing;
    for (const SceneObject* item : items)
        standing.emplace_back(item->GetTransform().Position(), item->GetTransform().Rotation());

    // The second round starts from what the first stop restored, so a pose or speed left over
    // would show up there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PlayOrStop();
        game.RunSeconds(5.f);
        for (size_t i = 0; i < items.size(); ++i)
            ASSERT_GT(Distance(items[i]->GetTransform().Position(), standing[i].first), 1.f) << items[i]->Name;
        PlayOrStop();
        // A full second passes after the stop, in which an item that kept its speed would move
        // away from its place again.
        game.RunSeconds(1.f);
        for (size_t i = 0; i < items.size(); ++i) {
            const Transform& pose = items[i]->GetTransform();
            EXPECT_THAT(pose.Position(), IsNear(standing[i].first, 0.02f)) << items[i]->Name;
            EXPECT_THAT(pose.Rotation(), IsNear(standing[i].second, 0.02f)) << items[i]->Name;
            EXPECT_LT(items[i]->GetComponent<RigidBody>()->Velocity().Length(), 0.05f) << items[i]->Name;
        }
    }
}

TEST_F(Scenarios, AStopRightAfterPlayStartsNoActivator) {
    OpenMap("Scenarios", "Plane");
    const Transform& head = *Spawn("ram", {0.f, 0.f, 40.f}).GetTransform().Find("Head");
    const Vec3 rest = head.Position();
    game.RunFrames();
    // These are direct calls because a tap on the button could let frames pass, and the stop has
    // to come before the activators start.
    Scenarions::Instance()->PlayScenario();
    Scenarions::Instance()->StopScenario();
    // The wait gives a start that was not cancelled time to move the head.
    game.RunSeconds(3.f);
    EXPECT_EQ(head.Position(), rest);
}

TEST_F(Scenarios, TrapsStrikeAfterTheirDelay) {
    OpenMap("Scenarios", "Plane");
    const Quat across = Quat::Euler(0.f, 90.f, 0.f);
    // Each trap has a car in its reach: the press shares its place with the hatchback, the ram
    // stands 4 before the side of the coupe, and the hammer is 2.5 from the pickup. No paths are
    // laid, so the cars do not drive into the traps.
    Spawn("press", {-16.f, 0.f, 40.f});
    Spawn("ram", {-5.f, 0.f, 36.f});
    Spawn("hammer", {12.f, 0.f, 40.f});
    Spawn("crash_doll", {1.f, 0.f, 35.f});
    SceneObject &pressed = Spawn("hatchback_bot", {-16.f, 0.f, 40.f}),
                &rammed = Spawn("coupe_bot", {-5.f, 0.f, 40.f}, across),
                &hammered = Spawn("pickup_bot", {14.5f, 0.f, 40.f});
    LookFrom({4.f, 9.f, 16.f}, {0.f, 1.f, 40.f});
    game.RunFrames(2);

    PlayOrStop();
    game.RunSeconds(0.9f);
    // At 0.9 seconds the play is under way and no car may have a dent yet.
    for (const SceneObject* bot : {&pressed, &rammed, &hammered}) EXPECT_EQ(DeepestDent(CarOf(*bot)), 0.f);
    game.RunSeconds(2.f);
    game.Screenshot("traps_striking");
    game.RunSeconds(2.f);
    for (const SceneObject* bot : {&pressed, &rammed, &hammered}) {
        EXPECT_GT(DeepestDent(CarOf(*bot)), 0.05f) << bot->Name;
        // A car struck from above must not be pushed through the ground.
        EXPECT_GT(CarOf(*bot).RB->WorldCenterOfMass().y, -0.2f) << bot->Name;
    }
    // The bot stays where it was placed, so its distance from the car is how far the car was
    // thrown. The pressed car is not asked to move.
    for (const SceneObject* bot : {&rammed, &hammered})
        EXPECT_GT(Distance(CarOf(*bot).GetTransform().Position(), bot->GetTransform().Position()), 6.f) << bot->Name;
}

TEST_F(Scenarios, AStuckBotReversesAndGoesOn) {
    OpenMap("Scenarios", "Plane");
    SceneObject& bot = Spawn("hatchback_bot", {0.f, 0.f, 40.f});
    LayPath(bot, {{12.f, 0.f, 46.f}, {50.f, 0.f, 50.f}}, 36);
    // The block fills z 42.4 to 43.4, just ahead of the car at z 40, while the path bends to the
    // right past it.
    AddBlock({0.f, 1.f, 42.9f}, {3.f, 2.f, 1.f});
    game.RunSeconds(7.f);
    PlayOrStop();
    // The reversing has to be seen before the finish is awaited. Otherwise a car that got round
    // the block without getting stuck would pass as well.
    game.Await("the reverse move", [&] { return CarOf(bot).VehicleDirection() < 0; });
    game.Await(
        "the end of the path", [&] { return CarOf(bot).AIControl->Finished(); }, 30.f);
}

TEST_F(Scenarios, ABotStopsAtAPointOfNoSpeedWithoutBackingAway) {
    OpenMap("Scenarios", "Plane");
    SceneObject& bot = Spawn("coupe_bot", {0.f, 0.f, 20.f});
    // The speed is given per call, so the stretch at 36 and the points at zero take two calls. The
    // point at z 120 makes sure that the path does not end where the car has to stop.
    LayPath(bot, {{0.f, 0.f, 24.f}}, 36);
    LayPath(bot, {{0.f, 0.f, 50.f}, {0.f, 0.f, 120.f}}, 0);
    PlayOrStop();
    for (int frame = 0; frame < 15 * 60; ++frame) {
        game.RunFrames();
        // Checked in each of the 900 frames, as a short move backwards would not show in the final
        // position.
        ASSERT_GE(CarOf(bot).VehicleDirection(), 0);
    }
    EXPECT_LT(CarOf(bot).CurrentSpeed, 0.5f);
    EXPECT_NEAR(CarOf(bot).GetTransform().Position().z, 50.f, 6.f);
}

} // namespace
