/*
 * Lets computer drivers work real vehicles on a flat floor and judges them by where they go. A
 * test adds a car with a driver, hands the driver its path or its settings and target, and then
 * runs frames. Error lines logged on the way fail the test when the fixture is torn down.
 */
#include "engine/physics/Collision.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/WheelRig.h"
#include "vehicles/ai/PursuitAIControl.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/car/CarController.h"
#include "world/vehicles/Vehicles.h"

using namespace Zelvan;

namespace {

class Drivers : public GameTest {
protected:
    Drivers() { AddFloor(); }

    // The car is started before the driver joins it. The driver comes back without a path or
    // target, so the caller sets what it needs before running frames.
    template <class Driver> Driver& AddDriver(std::string_view vehicle, Vec3 position) {
        SceneObject& object =
            Instantiate(*Resources::LoadTemplate(VehicleTemplatePath(vehicle)), position, Quat::Identity);
        object.SetActive(true);
        auto& car = *object.GetComponent<CarController>();
        car.Initialize();
        car.Activate();
        return object.AddComponent<Driver>();
    }

    static AIPath& AddLoop(const std::vector<Vec3>& points) {
        AIPath& path = SceneObject::Create("Course").AddComponent<AIPath>();
        path.AIConfigAsset = std::make_shared<RaceAIConfigAsset>();
        for (const Vec3 point : points) {
            Transform& waypoint = path.Object().CreateChild("Waypoint").GetTransform();
            waypoint.SetPosition(point);
            path.Waypoints.push_back({&waypoint, 3.f, 3.f, 25.f});
        }
        // The path works from cached values, so this must follow the last waypoint.
        path.CachePositionsAndDistances();
        return path;
    }
};

TEST_F(Drivers, TheRacerLapsACourseAndStaysOnIt) {
    // The corners are about 372 m apart in all, so two laps in 90 s ask for an average of over 8
    // m/s.
    AIPath& course =
        AddLoop({{0, 0, 0}, {0, 0, 60}, {25, 0, 95}, {65, 0, 90}, {80, 0, 50}, {70, 0, 0}, {60, 0, -45}, {20, 0, -45}});
    auto& racer = AddDriver<RaceAIControl>("coupe", {});
    racer.AIPath = &course;
    float widest = 0.f;
    game.Await(
        "two laps",
        [&] {
            // The condition doubles as a probe: it runs before each frame, so `widest` covers the
            // entire drive. The gap is taken to the driver's progress point, not to the nearest
            // point of the course.
            widest = Math::Max(widest, Distance(racer.GetTransform().Position(), racer.ProgressPoint.Position));
            return racer.ProgressDistance > 2.f * course.Length;
        },
        90.f);
    EXPECT_LT(widest, 6.f);
}

TEST_F(Drivers, ThePursuerCatchesItsTargetAndIdlesWithoutOne) {
    auto& pursuer = AddDriver<PursuitAIControl>("coupe", {});
    pursuer.AIConfigAsset = std::make_shared<PursuitAIConfigAsset>();
    BaseAIConfig& lead = pursuer.AIConfigAsset->AIConfig;
    lead.OffsetToTargetPoint = lead.SpeedFactorToTargetPoint = lead.OffsetTurnPrediction = 0.1f;
    // There is no target yet, so the car may only settle on its springs, not drive off.
    game.RunSeconds(2.f);
    EXPECT_LT(pursuer.GetTransform().Position().Length(), 0.2f);

    // The rig starts about 22 m away and coasts along +z without motor torque, so the pursuer has
    // to turn and catch up.
    const WheelRig target({20.f, 0.f, 10.f});
    target.Launch(8.f);
    pursuer.TargetRB = target.Body;
    bool caught = false;
    // The body is compared because touching something else is no catch.
    pursuer.Car->CollisionAction.Subscribe(
        this, [&](VehicleController&, const Collision& hit) { caught |= hit.Body == target.Body; });
    game.Await(
        "the catch", [&] { return caught; }, 40.f);
}

// Such a loop has length 0, so wrapping a distance by the length or normalising a direction would
// divide by zero.
TEST_F(Drivers, ALoopOfCoincidentPointsIsThatPoint) {
    const Vec3 spot{3.f, 0.f, 4.f};
    AIPath& loop = AddLoop({spot, spot, spot});
    EXPECT_THAT(loop.GetRoutePoint(7.f).Position, IsNear(spot));
    AddDriver<RaceAIControl>("van", {}).AIPath = &loop;
    // Nothing is expected here directly; the run must get by without a throw or an error line.
    game.RunSeconds(1.f);
}

} // namespace
