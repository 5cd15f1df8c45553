/*
 * Checks the small tools that the game's screens and development scenes share: number and time
 * texts, collection helpers, "new feature" badges, the button and hand animations, and the
 * spawner, mover and frame counter. The text tests are pure functions; the others build a few
 * objects on the fixture and let simulated time pass.
 */
#include <map>

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "shell/screen/ButtonExtended.h"
#include "shell/tools/ArrayTools.h"
#include "shell/tools/CreativeHand.h"
#include "shell/tools/NewFeatureAlert.h"
#include "shell/tools/PhysicsTools.h"
#include "shell/tools/UITools.h"
#include "shell/tools/development/FPSCounter.h"
#include "shell/tools/development/MoveRB.h"
#include "shell/tools/development/Spawner.h"
#include "support/GameTest.h"
#include "world/kit/UiKit.h"

using namespace testing;
using namespace Quillon::Tools;
using namespace UiKit;

namespace {

using ToolLibrary = GameTest;

TEST(ShortTexts, MoneyKeepsAboutThreeDigits) {
    // 1005 is 1.005 thousand and rounds to 1.01K. Rounding can fill up the number, as 99999 gives
    // 100K, and the count of decimals differs between the suffixes. Negative amounts are not
    // shortened but written out with commas.
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"},           {1000, "1K"},          {1005, "1.01K"},       {1234, "1.23K"},
        {99999, "100K"},        {123456, "123.5K"},    {1000000, "1M"},       {12340000, "12.34M"},
        {12340000000, "12.3B"}, {INT64_MAX, "9.22Qi"}, {-123456, "-123,456"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Ostrel::UI::Tools::UITools::ShrinkWorker(value), text);
}

TEST(ShortTexts, RoundedSecondsCarryOver) {
    using UI::UITools::ToTimeFormat;
    EXPECT_EQ(ToTimeFormat(3725.5f, false), "01:02:06");
    EXPECT_EQ(ToTimeFormat(59.5f, true), "01:00");
    // Rounding comes before the split into hours, minutes and seconds: 3599.7 becomes 3600 and so
    // one full hour, not "00:59:60".
    EXPECT_EQ(ToTimeFormat(3599.7f, false), "01:00:00");
}

TEST_F(ToolLibrary, CollectionsKeepTheirContent) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> sorted = list;
    Arrays::ArrayTools::Shuffle(list);
    // A fair shuffle leaves eight items in their old order once in 8! = 40320 runs.
    EXPECT_THAT(list, AllOf(Ne(sorted), UnorderedElementsAreArray(sorted)));
    std::map<std::string, int> ages{{"a", 1}, {"b", 2}};
    // The new key is already taken: the renamed entry replaces it, so the 1 of "a" wins over the 2
    // of "b".
    Arrays::ArrayTools::RenameKey(ages, "a", "b");
    EXPECT_THAT(ages, ElementsAre(Pair("b", 1)));
}

TEST_F(ToolLibrary, AGroupsBadgeGoesWithItsLastTargets) {
    using namespace Quillon::Interface::NewFeatureAlert;
    std::vector<NewFeatureAlert*> alerts;
    Scenes::Build([&] {
        for (const char* key : {"a", "b", "group"}) {
            alerts.push_back(&AddShade(AddCanvas(key)).Object().AddComponent<NewFeatureAlert>());
            alerts.back()->SaveKey = key;
            AddRect(*alerts.back(), "Child");
        }
        alerts[2]->Type = AlertSyncType::Group;
        alerts[2]->TargetAlerts = {alerts[0], alerts[1]};
    });
    // Marking the group itself has no effect while targets are still unseen; it counts as viewed
    // once both of them are.
    alerts[2]->SetViewed();
    alerts[0]->SetViewed();
    EXPECT_FALSE(alerts[2]->Viewed());
    alerts[1]->SetViewed();
    EXPECT_EQ(Preferences::GetInt("NewFeatureAlert_group"), 1);
    // A viewed group switches off its icon but keeps its children active, whereas a single alert
    // hides its child.
    EXPECT_FALSE(alerts[2]->IconHolder->Enabled());
    EXPECT_TRUE(alerts[2]->GetTransform().Child(0).Object().ActiveSelf());
    EXPECT_FALSE(alerts[1]->GetTransform().Child(0).Object().ActiveSelf());
}

TEST_F(ToolLibrary, AHeldButtonAndTheHandOverItShrinkAndComeBack) {
    AddEventSystem();
    Canvas& canvas = AddCanvas("Screen");
    const Transform& button = AddButton<ButtonExtended>(canvas, "Press", {"Press"}, Sized(200.f, 80.f)).GetTransform();
    Ostrel::Creative::CreativeHand::Launch();
    // The button is child 0 of the canvas; the hand that Launch adds comes next.
    const Transform& hand = canvas.GetTransform().Child(1);
    game.Press("Press");
    // One second is enough for both to settle at their pressed sizes, and the 0.2 s after the
    // release to bring them back.
    game.RunSeconds(1.f);
    EXPECT_NEAR(button.LocalScale().x, 0.93f, 1e-3f);
    EXPECT_NEAR(hand.LocalScale().x, 0.8f, 1e-3f);
    EXPECT_THAT(hand.Position().XY(), IsNear(game.PointOf("Press")));
    game.Release();
    game.RunSeconds(0.2f);
    EXPECT_THAT(button.LocalScale(), IsNear(Vec3::One));
    EXPECT_THAT(hand.LocalScale(), IsNear(Vec3::One));
}

TEST_F(ToolLibrary, TheDevelopmentComponentsKeepTheirPace) {
    SceneObject& ball = SceneObject::Create("Ball");
    // The template stays inactive, so the two balls counted below are copies the spawner made.
    ball.SetActive(false);
    ball.Tag = "Ball";
    ball.AddComponent<SphereCollider>();
    SceneObject::Create("Spawner").AddComponent<Spawner>().Template = &ball;

    SceneObject& shuttle = SceneObject::Create("Shuttle");
    shuttle.AddComponent<SphereCollider>();
    // Being kinematic, the shuttle does not fall and moves only as MoveRB tells it.
    shuttle.AddComponent<RigidBody>().SetIsKinematic(true);
    shuttle.AddComponent<MoveRB>().EndPosition = {60.f, 0.f, 0.f};

    Text& label = AddLabel(AddCanvas("Screen"), "Rate", "");
    label.Object().AddComponent<FPSCounter>();

    game.RunSeconds(9.f);
    // After 9 s it must be at the middle of its 60 m way, give or take 0.7 m.
    EXPECT_NEAR(shuttle.GetTransform().Position().x, 30.f, 0.7f);
    EXPECT_THAT(Quillon::Tools::Physics::PhysicsTools::CheckTrigger({}, 100.f, Layers::All, "Ball"), SizeIs(2));
    EXPECT_EQ(label.Content, "60");
}

} // namespace
