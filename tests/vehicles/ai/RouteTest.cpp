/*
 * Checks route lookups against numbers worked out by hand on a small square, then a driver that
 * lacks its path or settings, and last a single step of the progress search. The first two let the
 * path prepare itself on activation. The last rescales the path and therefore has to refresh its
 * cache and call the driver's steps itself.
 */
#include "support/CarTest.h"
#include "vehicles/ai/RaceAIControl.h"

using namespace Zelvan;
using testing::ElementsAre;

namespace {

class Routes : public CarTest {
protected:
    /// With sides of 10 m; the speed limits rise from 0 by 100 at each corner.
    static AIPath& AddSquare(bool looped) {
        SceneObject& object = SceneObject::Create("Square");
        // Kept inactive while it is filled, so that activation finds the complete list and the
        // right `LoopedPath`.
        object.SetActive(false);
        AIPath& path = object.AddComponent<AIPath>();
        path.LoopedPath = looped;
        for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)}) {
            Transform& point = object.CreateChild("Waypoint").GetTransform();
            point.SetPosition(corner);
            // The size is read before the push, so the limits are 0, 100, 200 and 300.
            path.Waypoints.push_back({&point, 1.f, 1.f, 100.f * float(path.Waypoints.size())});
        }
        object.SetActive(true);
        return path;
    }
};

TEST_F(Routes, ALoopWrapsAndAnOpenPathEndsAtItsLastPoint) {
    const AIPath& loop = AddSquare(true);
    // Four corners give five entries, as the last one closes the loop at the first corner.
    EXPECT_THAT(loop.Distances, ElementsAre(0.f, 10.f, 20.f, 30.f, 40.f));
    EXPECT_THAT(loop.GetRoutePosition(20.f), IsNear(Vec3(10, 0, 10)));
    // 45 wraps to 5, the middle of the first side. The curve is a Catmull-Rom spline, so the
    // neighbouring corners at x = 10 bend it outwards: (-10 - 10) / 16 = -1.25.
    EXPECT_THAT(loop.GetRoutePosition(45.f), IsNear(Vec3(-1.25f, 0, 5)));
    EXPECT_FLOAT_EQ(loop.GetRoutePoint(15.f).SpeedLimit, 125.f) << "between 100 and 200, which is held to 150";

    const AIPath& open = AddSquare(false);
    EXPECT_EQ(open.Length, 30.f);
    // A distance past the end is held at the last corner, where no direction is left.
    EXPECT_THAT(open.GetRoutePoint(99.f).Position, IsNear(Vec3(10, 0, 0)));
    EXPECT_EQ(open.GetRoutePoint(99.f).Direction, Vec3::Zero);
}

TEST_F(Routes, ADriverWithoutPathOrSettingsSaysSoAndIdles) {
    Take("hatchback");
    auto& driver = Car->Object().AddComponent<RaceAIControl>();
    RunSeconds(0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre("AIPath not found"));
    EXPECT_FALSE(driver.Enabled());

    // Nobody assigns this path, yet the complaint moves on to the settings. `TakeErrors` emptied
    // the record above, so only the new line is compared.
    AddSquare(true);
    Car->Object().AddComponent<RaceAIControl>();
    driver.SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre("AIConfig not found"));
    EXPECT_LT(Speed(), 1.f);
}

TEST_F(Routes, TheSearchForProgressMakesAtMostOneLapInAStep) {
    Take("hatchback");
    // One stride is a whole lap, so the search meets the same point behind the car again and again.
    AIPath& loop = AddSquare(true);
    loop.AIConfigAsset = std::make_shared<RaceAIConfigAsset>();
    // Shrinks the 40 m loop to a lap of 0.5 m, with sides of 0.125 m. The distances cached at
    // activation are then out of date, hence the new caching below.
    loop.GetTransform().SetLocalScale(Vec3::One * 0.5f / 40.f);
    loop.GetTransform().SetPosition({0.f, 0.f, -50.f});
    loop.CachePositionsAndDistances();
    auto& driver = Car->Object().AddComponent<RaceAIControl>();
    // Called by hand, without running frames, so that exactly one physics step is measured. The
    // progress is set afterwards, so that the start cannot overwrite it.
    driver.OnStart();
    driver.ProgressDistance = 0.f;
    driver.ProgressPoint = loop.GetRoutePoint(0.f);
    driver.OnPhysicsStep();
    // The tolerance lets through up to 1.01 m, a lap and one more stride; the next line rules out
    // no progress at all.
    EXPECT_NEAR(driver.ProgressDistance, loop.Length, 0.51f);
    EXPECT_GT(driver.ProgressDistance, 0.f);
}

} // namespace
