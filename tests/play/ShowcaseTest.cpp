/*
 * Plays the showcase scene on foot, by car, through its menu and by touch. The walker and the
 * first car are looked up anew at each use, and control passes between them when the player boards
 * or leaves. Opening the scene is a separate step, so a test can set preferences beforehand or do
 * without the scene. The mobile tests repeat the walk and the ride with sticks and buttons.
 */
#include "world/showcase/Showcase.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Quality.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"
#include "vehicles/ai/PursuitAIControl.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/character/MobileStickUI.h"
#include "vehicles/character/SimpleCharacterController.h"
#include "vehicles/showcase/DisappearingText.h"
#include "world/showcase/Circuit.h"

using namespace Zelvan;

namespace {

class Showcase : public GameTest {
protected:
    using GameTest::GameTest;

    // Boarding switches the walker's object off, so the search has to include inactive ones.
    static Transform& Walker() { return Scenes::Find<SimpleCharacterController>(Inactive::Include)->GetTransform(); }
    static CarController& FirstCar() { return *Scenes::Find<CarController>(); }
    // Only the distance is checked. The walker comes from behind because it walks straight ahead
    // from where it starts.
    static bool IsBehindFirstCar() { return Distance(Walker().Position(), FirstCar().GetTransform().Position()) < 3.f; }

    void Open() {
        game.LoadScene(ShowcaseSceneName);
        game.RunSeconds(0.5f);
    }
};

TEST_F(Showcase, ThePlayerWalksToACarBoardsDrivesAndLeaves) {
    Open();
    game.Screenshot("showcase");
    game.PressKey(KeyCode::F);
    EXPECT_TRUE(Walker().Object().ActiveSelf()) << "no car is within reach";

    game.KeyDown(KeyCode::W);
    game.Await("the car", IsBehindFirstCar);
    game.KeyUp(KeyCode::W);
    // The mouse moves much further than the view can turn, so the pitch must end at its limit of
    // 45 degrees.
    InputFeed::MouseMove({}, {0.f, -600.f});
    game.RunSeconds(0.5f);
    EXPECT_NEAR(Camera::Main()->GetTransform().LocalEulerAngles().x, 45.f, 0.01f);
    game.Screenshot("showcase-looking-down");
    game.PressKey(KeyCode::F);
    ASSERT_TRUE(FirstCar().IsPlayerVehicle);
    // Boarding hands the view to the car, and the walker's camera must not be left beside it.
    EXPECT_EQ(Camera::All().size(), 1u);

    game.HoldKey(KeyCode::W, 3.f);
    game.Screenshot("showcase-driving");
    // The car is braked to a standstill before the player gets out.
    game.KeyDown(KeyCode::Space);
    game.Await("a standstill", [] { return FirstCar().CurrentSpeed < 0.5f; });
    game.KeyUp(KeyCode::Space);
    game.PressKey(KeyCode::F);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(FirstCar().IsPlayerVehicle);
    // The walker has to appear beside the car where it stopped, not where it was boarded. In the
    // car's own space a negative x is the left side.
    EXPECT_GT(Walker().Position().z, 8.f);
    EXPECT_LT(FirstCar().GetTransform().InverseTransformPoint(Walker().Position()).x, -1.f) << "on the driver's side";
    EXPECT_TRUE(Camera::Main()->GetTransform().IsChildOf(Walker()));
    EXPECT_EQ(Scenes::FindAll<DisappearingText>().size(), 1u) << "the sign that was passed has faded";
}

TEST_F(Showcase, TheRacersLapAndThePursuerWaitsForItsPrey) {
    Open();
    game.RunSeconds(35.f);
    for (const RaceAIControl* racer : Scenes::FindAll<RaceAIControl>()) {
        // The distance goes on counting past a full lap: on a circuit of 100 metres, 170 would be
        // needed after the 35 seconds.
        EXPECT_GT(racer->ProgressDistance, 1.7f * racer->AIPath->Length) << racer->Object().Name;
        // Half the width to either side of the progress point is the edge of the road.
        EXPECT_LT(Distance(racer->GetTransform().Position(), racer->ProgressPoint.Position), Circuit::Width / 2);
    }
    EXPECT_EQ(Scenes::FindAll<DisappearingText>().size(), 2u) << "nobody has passed a sign";
    const PursuitAIControl& pursuer = *Scenes::Find<PursuitAIControl>();
    EXPECT_FALSE(pursuer.InPursuit);
    // The pursuer has been idle so far. Moving its prey's body to this spot is what must set it
    // off.
    FirstCar().RB->MovePosition(Circuit::Middle + Vec3(20.f, 0.2f, -30.f));
    game.Await(
        "the pursuer", [&] { return Distance(pursuer.GetTransform().Position(), FirstCar().RB->Position()) < 7.f; },
        15.f);
}

TEST_F(Showcase, TheMenuCyclesTheQualityAndLoadsScenes) {
    // The value is stored before the scene opens, so the scene has to start with it in place. The
    // level to count from is read below from the quality settings, not from this number.
    Preferences::SetInt("Quality", 99);
    Open();
    EXPECT_FALSE(game.IsShown("Showcase menu"));
    game.PressKey(KeyCode::Escape);
    game.Screenshot("showcase-menu");
    EXPECT_EQ(game.TextOf("Frame cap"), "Max FPS: 60");
    const int level = Quality::Level();
    game.Tap("Quality");
    // The last level is followed by the first: with three levels, 2 leads to 0.
    EXPECT_EQ(Quality::Level(), (level + 1) % int(Quality::Levels().size()));
    EXPECT_EQ(Preferences::GetInt("Quality"), Quality::Level());
    EXPECT_EQ(game.TextOf("Quality"), "Quality: " + std::string(Quality::Current().Name));

    // The reference becomes empty when its object is destroyed, which proves that the old scene
    // has gone. A plain reference could not tell.
    const Ref<Transform> walker = &Walker();
    game.Tap("Start again");
    game.Await("the new scene", [&] { return !walker; });
}

TEST_F(Showcase, AWalkerWithoutInputSaysSoAndIdles) {
    SceneObject::Create("Walker").AddComponent<SimpleCharacterController>();
    game.RunFrames(5);
    // Five frames have run and one message is expected, so the walker must not repeat it each
    // frame.
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Input for CharacterController is null"));
}

class MobileShowcase : public Showcase {
protected:
    MobileShowcase() : Showcase({.Mobile = true}) {}
};

TEST_F(MobileShowcase, SticksAndButtonsDoWhatKeysAndMouseDo) {
    Open();
    game.Screenshot("showcase-mobile");
    game.Tap("Get in"); // Too early, which must not cost the way out later.
    game.Press("Move stick");
    // The finger goes far past the stick's reach. The upward value ends at 90 / 110, about 0.82,
    // and the 5 sideways count as exactly zero.
    game.MoveTo(game.PointOf("Move stick") + Vec2{5.f, 300.f});
    const MobileStickUI& stick = *game.FindWidget("Move stick")->GetComponent<MobileStickUI>();
    EXPECT_EQ(stick.InputValue.x, 0.f);
    EXPECT_NEAR(stick.InputValue.y, 90.f / 110.f, 0.01f);
    game.Await("the car", IsBehindFirstCar);
    // The walking finger is lifted before the other stick is pressed.
    game.Release();
    game.Press("View stick");
    game.MoveTo(game.PointOf("View stick") + Vec2{0.f, -100.f});
    game.RunSeconds(0.25f);
    game.Release();

    game.Tap("Get in");
    EXPECT_TRUE(FirstCar().IsPlayerVehicle);
    game.RunSeconds(0.5f);
    game.Screenshot("showcase-mobile-driving");
    // The walking stick is shown again once the player is back on foot.
    game.Tap("Get out");
    EXPECT_TRUE(game.IsShown("Move stick"));
}

} // namespace
