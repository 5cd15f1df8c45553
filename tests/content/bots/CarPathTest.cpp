/*
 * Edits the path of a placed bot and checks that the driver's waypoints follow, then plays the
 * scenario to see what becomes of the path and the car. Points are what the player edits, and
 * PathCore holds the waypoints made from them, so most checks change the former and read the
 * latter. The fixture opens a plain map and spawns one bot, whose path begins with a single point
 * at 10 km/h.
 */
#include "content/bots/CarPath.h"

#include "content/bots/VehicleBot.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/Bots.h"
#include "support/MapTest.h"
#include "vehicles/ai/AIPath.h"
#include "vehicles/settings/Settings.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

class BotPaths : public MapTest {
protected:
    BotPaths() {
        OpenMap("Scenarios", "Plane");
        bot = &Spawn("van_bot", {5.f, 0.f, 20.f});
        path = &PathOf(*bot);
    }

    /// The driver's limits, which are in m/s, read back in the km/h of the points.
    std::vector<float> SpeedLimits() const {
        std::vector<float> limits;
        for (const auto& waypoint : path->PathCore->Waypoints)
            limits.push_back(waypoint.SpeedLimit * Zelvan::C::KPHMult);
        return limits;
    }

    // A Ref turns empty when its target is destroyed, which lets a test ask whether the path is
    // gone.
    Ref<SceneObject> bot;
    Ref<CarPath> path;
};

TEST_F(BotPaths, TheWaypointsFollowEveryEditOfThePoints) {
    EXPECT_THAT(SpeedLimits(), Pointwise(FloatNear(1e-4f), std::vector{10.f}));
    LayPath(*bot, {{5.f, 0.f, 40.f}}, 30);
    LayPath(*bot, {{5.f, 0.f, 60.f}}, 50);
    // The new point goes in behind point 1 and takes over its speed, hence the second 30 before
    // the 50. It also becomes the selected one.
    path->Point(1).Add();
    EXPECT_THAT(SpeedLimits(), Pointwise(FloatNear(1e-4f), std::vector{10.f, 30.f, 30.f, 50.f}));
    EXPECT_TRUE(path->Point(2).Selected);
    EXPECT_THAT(path->Point(2).GetTransform().Position(), IsNear(Vec3(5.f, 0.f, 40.f), 1.42f));

    // Deleting leaves 10, 30, 50, and the later points move down one index. The appended point
    // starts at 10 beside the bot, and the 120 then lands on the point added by hand before.
    path->Point(1).Delete();
    path->AddPoint();
    path->Point(1).Info.Speed = 120;
    path->Point(1).UpdateSpeed();
    EXPECT_THAT(SpeedLimits(), Pointwise(FloatNear(1e-4f), std::vector{10.f, 120.f, 50.f, 10.f}));
    EXPECT_THAT(path->Point(3).GetTransform().Position(), IsNear(Vec3(5.f, 0.f, 20.f), 1.42f));

    bot->GetTransform().SetPosition({0.f, 0.f, 15.f});
    path->Point(3).GetTransform().SetPosition({30.f, 0.f, 70.f});
    // Moved transforms are picked up by a frame, whereas the edits above reach the waypoints at
    // once.
    game.RunFrames();
    EXPECT_THAT(path->PathCore->Waypoints[0].position(), IsNear(Vec3(0.f, 0.01f, 15.f)));
    EXPECT_THAT(path->Line->Positions.back(), IsNear(Vec3(30.f, 0.f, 70.f), 0.2f));
    EXPECT_EQ(path->PathCore->Waypoints[3].Point->Object().Name, "Point 3");
    // One child per point: a waypoint left over from the deleted point would make it five.
    EXPECT_EQ(path->PathCore->GetTransform().ChildCount(), 4);
}

TEST_F(BotPaths, ABotThatGoesTakesItsPathAndItsCarAlong) {
    LayPath(*bot, {{5.f, 0.f, 60.f}}, 72);
    game.Tap("PlayScenario");
    game.RunSeconds(1.f);
    bot->GetComponent<VehicleBot>()->Remove();
    game.RunFrames(2);
    EXPECT_FALSE(path);
    EXPECT_THAT(Scenes::FindAll<Zelvan::AIPath>(Inactive::Include), testing::IsEmpty());
    // The car that drives is a clone of the template, so it has to be looked for by the clone's
    // name.
    EXPECT_EQ(Scenes::FindByName("van_bot(Clone)"), nullptr);
    game.Tap("PlayScenario");
}

TEST_F(BotPaths, ABotWithoutARealCarComplainsAndStaysShown) {
    auto& placed = *bot->GetComponent<VehicleBot>();
    // An id without a car behind it: playing must log one error and leave the placed model
    // visible, as nothing takes its place.
    placed.SetId("unicycle_bot");
    game.Tap("PlayScenario");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::HasSubstr("unicycle_bot")));
    EXPECT_TRUE(placed._modelContainer->ActiveInHierarchy());
}

} // namespace
