#include "content/activators/IObjectActivator.h"
#include "content/scenarios/Scenarions.h"
#include "content/selection/InteractionCamera.h"
#include "engine/core/TypeBuilder.h"
#include "support/MapTest.h"
#include "vehicles/base/VehicleController.h"

using namespace testing;

namespace {

class CountingActivator : public Component, public IObjectActivator {
    DECLARE_TYPE(CountingActivator, Component)

public:
    int Starts = 0, Stops = 0;

    void Activate() override { ++Starts; }
    void ActivateLooped() override {}
    void Deactivate() override { ++Stops; }
    void ResetToDefault() override {}
};
DEFINE_TYPE(CountingActivator) {}

class ScenarioControl : public MapTest {
protected:
    ScenarioControl() { OpenMap("Scenarios", "Plane"); }

    static Scenarions& Scenarios() { return *Scenarions::Instance(); }
};

TEST_F(ScenarioControl, BotsStartAtOnceAndACustomizableObjectsOwnActivatorsAFrameLater) {
    SceneObject& wall = Spawn("wall", {20.f, 0.f, 0.f});
    const auto& own = wall.AddComponent<CountingActivator>();
    const auto& childs = wall.CreateChild("Part").AddComponent<CountingActivator>();
    const auto& plainObjects = Spawn("crate", {-20.f, 0.f, 0.f}).AddComponent<CountingActivator>();
    Spawn("hatchback_bot", {0.f, 0.f, 20.f});
    game.RunFrames();

    Scenarios().PlayScenario();
    EXPECT_THAT(Scenes::FindAll<Zelvan::VehicleController>(), SizeIs(1));
    EXPECT_EQ(own.Starts, 0);
    game.RunFrames();
    EXPECT_EQ(own.Starts, 1);
    EXPECT_EQ(childs.Starts + plainObjects.Starts, 0);

    Scenarios().StopScenario();
    game.RunFrames();
    EXPECT_EQ(own.Stops, 1);
    EXPECT_THAT(Scenes::FindAll<Zelvan::VehicleController>(), IsEmpty());
}

TEST_F(ScenarioControl, AStopWithinTheFrameOfTheStartLeavesEverythingAtRest) {
    const auto& activator = Spawn("wall", {20.f, 0.f, 0.f}).AddComponent<CountingActivator>();
    Scenarios().PlayScenario();
    Scenarios().StopScenario();
    game.RunFrames(3);
    EXPECT_EQ(activator.Starts + activator.Stops, 0);
}

TEST_F(ScenarioControl, PlayingPutsTheEditingControlsAway) {
    game.Tap("Play");
    EXPECT_FALSE(game.IsShown("Objects"));
    EXPECT_FALSE(InteractionCamera::Instance()->Enabled());
    EXPECT_THAT(game.TakeInfoLines(), Contains(HasSubstr("scenario_play : Empty")));
    game.Tap("Stop");
    EXPECT_TRUE(InteractionCamera::Instance()->Enabled());

    game.Tap("Objects");
    game.Tap("Vehicles tab");
    game.Screenshot("scenario-inventory");
    game.Tap("Play");
    EXPECT_FALSE(game.IsShown("Close inventory"));
    EXPECT_FALSE(game.IsShown("Objects"));
    EXPECT_THAT(Scenes::FindAll<Zelvan::VehicleController>(), IsEmpty()) << "the preview drove off";
}

} // namespace
