/*
 * Checks the change between editing a map and playing its scenario: what starts and stops, in
 * which frame, and which editing controls go away and come back. Counting activators on placed
 * objects record the calls they get. Where the frame matters, the tests call the scenario object
 * directly; elsewhere they tap the buttons as a player would. The fixture opens an empty plane
 * first, so a test's own objects are the whole scenario.
 */
#include "content/activators/IObjectActivator.h"
#include "content/bots/NPCCar.h"
#include "content/scenarios/Scenarions.h"
#include "content/selection/InteractionCamera.h"
#include "editor/handles/move/PositionHandle.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "support/MapTest.h"
#include "vehicles/base/VehicleController.h"

using namespace testing;

namespace {

// Records starts and stops without acting on them. Looped starts and resets leave the counts
// alone, so a test sees just the plain calls.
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
    // Three counters tell the cases apart: on the customizable wall itself, on a child of it, and
    // on a plain crate. The first alone is expected to start.
    const auto& own = wall.AddComponent<CountingActivator>();
    const auto& childs = wall.CreateChild("Part").AddComponent<CountingActivator>();
    const auto& plainObjects = Spawn("crate", {-20.f, 0.f, 0.f}).AddComponent<CountingActivator>();
    Spawn("hatchback_bot", {0.f, 0.f, 20.f});
    game.RunFrames();

    Scenarios().PlayScenario();
    // No frame has run since the play call, so the bot's car must be there already while the
    // wall's activator still waits.
    EXPECT_THAT(Scenes::FindAll<Zelvan::VehicleController>(), SizeIs(1));
    EXPECT_EQ(own.Starts, 0);
    game.RunFrames();
    EXPECT_EQ(own.Starts, 1);
    // Counts do not go below zero, so a sum of zero means that neither has started.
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
    // The start is still pending when the stop comes. Neither may reach the activator, and the
    // three frames give a late start time to show.
    EXPECT_EQ(activator.Starts + activator.Stops, 0);
}

TEST_F(ScenarioControl, PlayingPutsTheEditingControlsAway) {
    game.Tap("Play");
    EXPECT_FALSE(game.IsShown("Objects"));
    EXPECT_FALSE(InteractionCamera::Instance()->Enabled());
    // The play is logged even though nothing has been placed.
    EXPECT_THAT(game.TakeInfoLines(), Contains(HasSubstr("scenario_play : Empty")));
    game.Tap("Stop");
    EXPECT_TRUE(InteractionCamera::Instance()->Enabled());

    game.Tap("Objects");
    game.Tap("Vehicles tab");
    game.Screenshot("scenario-inventory");
    // Play is tapped with the inventory open. It has to close the inventory without bringing back
    // the Objects button that closing would otherwise show.
    game.Tap("Play");
    EXPECT_FALSE(game.IsShown("Close inventory"));
    EXPECT_FALSE(game.IsShown("Objects"));
    EXPECT_THAT(Scenes::FindAll<Zelvan::VehicleController>(), IsEmpty()) << "the preview drove off";
}

TEST_F(ScenarioControl, PlayWithTheInventoryOpenRightAfterPlacingLeavesNothingToEdit) {
    game.Tap("Objects");
    game.Tap("Vehicles tab");
    game.Tap("Place");
    ASSERT_THAT(Placed(), SizeIs(1));
    SceneObject& bot = *Placed().back()->SceneObject();
    const Vec3 botPoint = bot.GetTransform().Position() + Vec3::Up;
    // The bot's own body is put away during play, so a crate beside it shows whether taps still select.
    const Vec3 cratePoint = botPoint + Vec3::Right * 5.f;
    // The point to tap is 1 above the ground and 5 beside the bot, so the crate itself is set 1
    // lower.
    Spawn("crate", cratePoint - Vec3::Up);
    const auto& handle = *bot.GetComponent<Quorvex::Gripworks::PositionHandle>();
    const InteractionCamera& selection = *InteractionCamera::Instance();

    game.Tap("Play");
    game.RunFrames(2);
    EXPECT_FALSE(selection.LastInteractionObject);
    EXPECT_FALSE(handle.IsAwake());
    EXPECT_FALSE(game.IsShown("Add path point"));
    for (const Vec3 point : {botPoint, cratePoint}) {
        game.TapAt(game.PointOf(point));
        // The name is read only when the check fails, which means that there is an object to read
        // it from.
        EXPECT_FALSE(selection.LastInteractionObject) << selection.LastInteractionObject->Object().Name;
    }

    game.Tap("Stop");
    // The same point that selected nothing during play must select the bot now, which shows that
    // the earlier tap was ignored because of the play.
    game.TapAt(game.PointOf(botPoint));
    game.RunFrames(2);
    EXPECT_EQ(selection.LastInteractionObject, bot.GetComponent<NPCCar>());
    EXPECT_TRUE(handle.IsAwake());
    EXPECT_TRUE(game.IsShown("Add path point"));
}

} // namespace
