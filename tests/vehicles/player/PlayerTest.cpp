/*
 * Plays the game through keys, mouse, touch, gamepad and on-screen buttons, and checks the car,
 * camera, dashboard and time scale together. The Player fixture opens a map before each test, and
 * its two subclasses change the platform or the map. Input goes in through the game driver or
 * InputFeed, frames are run, and the results are read from the objects in the scene or from the
 * text on the dashboard. Car, Rig and Eye look their objects up at each call, so they stay valid
 * after a restart or a change of vehicle, which a stored reference would not.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "shell/windows/VehicleItemUI.h"
#include "support/EngineTest.h"
#include "support/MapTest.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/car/CarController.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/dashboard/CarStateUI.h"
#include "vehicles/player/CarControllerInput.h"
#include "vehicles/player/GameController.h"
#include "vehicles/wheels/Wheel.h"
#include "world/vehicles/Vehicles.h"

using namespace Zelvan;

namespace {

class Player : public MapTest {
protected:
    explicit Player(bool mobile = false, std::string_view map = "Plane") : MapTest({.Mobile = mobile}) {
        OpenMap("Sandbox", map);
    }

    static CarController& Car() { return *GameController::Instance()->PlayerCar1; }
    static CameraController& Rig() { return *Scenes::Find<CameraController>(); }
    static Transform& Eye() { return Rig().MainCamera->GetTransform(); }
    // In the car's space the sign of z tells the side: negative is behind the car, positive in
    // front of it.
    static Vec3 EyeFromCar() { return Car().GetTransform().InverseTransformPoint(Eye().Position()); }

    static float DeepestDent() {
        float deepest = 0.f;
        for (const DamageMeshData& mesh : Car().GetComponent<VehicleDamageController>()->DamageableMeshes)
            for (size_t i = 0; i < mesh.Verts.size(); ++i)
                deepest = Math::Max(deepest, Distance(mesh.Verts[i], mesh.InitialVerts[i]));
        return deepest;
    }
    /// Drives at the speed into a wall that stands in the way, and holds the hand brake until the car stands still.
    void CrashAt(float kilometresPerHour) {
        game.KeyDown(KeyCode::W);
        game.Await(
            "the crash speed", [&] { return Car().SpeedInHour() >= kilometresPerHour; }, 40.f);
        game.KeyUp(KeyCode::W);
        const Transform& car = Car().GetTransform();
        SceneObject& wall = SceneObject::Create("Wall");
        // Placed 6 m ahead of the car's origin and turned with the car, so the hit is head on
        // whatever the heading.
        wall.GetTransform().SetPose(car.TransformPoint({0.f, 1.f, 6.f}), car.Rotation());
        wall.AddComponent<BoxCollider>().SetSize({20.f, 4.f, 1.f});
        // At 50 km/h, about 14 m/s, the 6 m take less than half a second. The hand brake comes
        // after that, so it takes no speed from the impact.
        game.RunSeconds(1.f);
        game.KeyDown(KeyCode::Space);
        // Waits for the display as well as the car, so that no old reading is left for a test that
        // expects nothing but "0" afterwards.
        game.Await("the car to stop",
                   [&] { return Car().CurrentSpeed < 0.05f && game.TextOf("Dashboard/Speed") == "0"; });
        game.KeyUp(KeyCode::Space);
        DestroyImmediate(&wall);
    }
};

// TEST_F builds its fixture without arguments, so each variant of the platform or map needs a
// class of its own.
class MobilePlayer : public Player {
protected:
    MobilePlayer() : Player(true) {}
};

class CrashingPlayer : public Player {
protected:
    CrashingPlayer() : Player(false, "Experiments") {}
};

TEST_F(Player, TheKeysDriveThroughTheGearsAndBackwardsWhileTheDashboardAndCameraFollow) {
    game.KeyDown(KeyCode::W);
    game.Await("second gear", [this] { return game.TextOf("Dashboard/Gear") == "2"; });
    EXPECT_NEAR(std::stof(game.TextOf("Dashboard/Speed")), Car().SpeedInHour(), 4.f);

    // Sixty frames to fifty steps: without interpolation, every sixth frame would stand still.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = Car().GetTransform().Position();
        game.RunFrames();
        // At 10 m/s a frame of 1/60 s should move the car by about 0.17 m; a frame that stood
        // still would read as 0 m/s.
        EXPECT_NEAR(Distance(before, Car().GetTransform().Position()) / Time::Delta(), Car().CurrentSpeed, 0.5f);
    }
    EXPECT_LT(EyeFromCar().z, -4.f);

    game.KeyUp(KeyCode::W);
    // The same key brakes first and then, from a standstill, backs the car.
    game.KeyDown(KeyCode::S);
    game.Await("the view to swing round", [] { return EyeFromCar().z > 4.f; });
    EXPECT_EQ(game.TextOf("Dashboard/Gear"), "R");
}

// On the desktop the view turns only while the left button is held, so a player looks round while driving.
TEST_F(Player, TheKeysGoOnDrivingWhileAMouseDragTurnsTheView) {
    game.HoldKey(KeyCode::W, 1.f);
    game.KeyDown(KeyCode::S);
    game.Await("backing at walking pace", [] { return Car().VehicleDirection() < 0 && Car().SpeedInHour() > 9.f; });

    // The button goes down before the key comes up, so the release happens in the middle of a drag
    // and must still be noticed.
    game.PressAt({640.f, 450.f});
    game.KeyUp(KeyCode::S);
    const float letGo = Car().SpeedInHour();
    // Dragging for a second and a half; the key's smoothing has let go after the first half second.
    std::vector<float> speeds;
    // From 440 down to 382 in steps of 2 makes 30 steps of three frames, which is 90 frames or one
    // and a half seconds.
    for (float y = 440.f; y > 380.f; y -= 2.f) {
        game.MoveTo({640.f, y});
        game.RunFrames(3);
        speeds.push_back(Car().SpeedInHour());
    }
    EXPECT_EQ(Car().CurrentAcceleration, 0.f);
    // Index 30 / 3 = 10 is the reading after 33 frames, just past the half second in which the
    // key's smoothing lets go; from there the car must lose speed.
    EXPECT_LT(speeds.back(), speeds[speeds.size() / 3]) << "backing from " << letGo << " km/h with the key up";
    EXPECT_LT(*std::ranges::max_element(speeds), letGo * 1.5f);

    // For a car that rolls backwards, W is the brake.
    game.KeyDown(KeyCode::W);
    game.Await(
        "the brake to stop it", [] { return Car().CurrentSpeed < 0.5f; }, 4.f);
    game.KeyUp(KeyCode::W);
    game.Release();
    EXPECT_GT(Rig().TargetVerticalRotation, 0.f) << "the drag did not turn the view";
}

// A worn stick does not come quite back to its centre: left there, it neither steers, nor brakes and then backs.
TEST_F(Player, AGamePadStickAtRestDrivesNowhereAndAPushSteersFromNothingToFull) {
    const CarControllerInput& input = *Scenes::Find<CarControllerInput>();
    game.HoldKey(KeyCode::W, 1.f);
    InputFeed::Pad(PadAxis::LeftX, 0.12f);
    InputFeed::Pad(PadAxis::LeftY, -0.12f);
    // Long enough for a small pull of the stick, if it counted as braking, to stop the car and put
    // it in reverse.
    game.RunSeconds(4.f);
    EXPECT_EQ(input.Horizontal(), 0.f);
    EXPECT_EQ(game.TextOf("Dashboard/Gear"), "1");
    EXPECT_GT(Car().CurrentSpeed, 1.5f) << "braked";

    // The figures fit a dead zone of 0.15 with the rest stretched over the full range: (0.2 -
    // 0.15) / 0.85 = 0.0588 and (0.575 - 0.15) / 0.85 = 0.5. Steering thus starts from nothing at
    // the edge of the zone, without a jump.
    for (const auto& [stick, steer] : {std::pair{0.2f, 0.0588f}, {0.575f, 0.5f}, {-1.f, -1.f}}) {
        InputFeed::Pad(PadAxis::LeftX, stick);
        game.RunSeconds(0.2f);
        EXPECT_NEAR(input.Horizontal(), steer, 1e-3f) << "the stick at " << stick;
    }
}

// After a crash the repair also slides the body back by the room that its dents took, which is no driving either.
TEST_F(Player, TheSpeedometerReadsNothingWhileARepairLiftsTheCarAndSetsItDown) {
    game.RunSeconds(1.f);
    // Measured after a second, when the car has settled on its springs; the repaired car must come
    // back to this height.
    const float standing = Car().GetTransform().Position().y;
    // The first pass, with 0, repairs an undamaged car, where nothing has to be slid back.
    for (float crash : {0.f, 50.f, 110.f}) {
        SCOPED_TRACE(crash);
        if (crash > 0.f) {
            CrashAt(crash);
            // Without a real dent the repair would have no room to make up, and the pass would
            // test no more than the first.
            ASSERT_GT(DeepestDent(), 0.2f);
        }
        float highest = Car().GetTransform().Position().y;
        const float from = highest;
        std::set<std::string> shown;
        // Uses both ways to ask for a repair: the key after a crash, the button on the whole car.
        if (crash > 0.f) game.PressKey(KeyCode::F2);
        else game.Tap("Repair");
        for (int frame = 0; frame < 180; ++frame) {
            game.RunFrames();
            highest = std::max(highest, Car().GetTransform().Position().y);
            // A set keeps each different text once, so a single frame that showed "1" would be
            // enough to fail the check below.
            shown.insert(game.TextOf("Dashboard/Speed"));
        }
        EXPECT_GT(highest, from + 0.9f);
        EXPECT_THAT(Car().GetTransform().Position().y, testing::FloatNear(standing, 0.02f));
        EXPECT_EQ(DeepestDent(), 0.f);
        EXPECT_THAT(shown, testing::ElementsAre("0"));
    }
}

// However quickly the player presses, the car goes up once and comes down on its springs alone.
TEST_F(Player, QuickResetsAndRepairsLiftTheCarOnceAndSetItDownUnharmed) {
    // Times is how often the command is given, and Lift how many metres one lift may raise the
    // car.
    struct Press {
        const char* Name;
        std::function<void(GameDriver&)> Once;
        int Times;
        float Lift;
    };
    const Press presses[] = {
        {"R", [](GameDriver& game) { game.PressKey(KeyCode::R); }, 4, 2.f},
        {"F2", [](GameDriver& game) { game.PressKey(KeyCode::F2); }, 10, 1.f},
        {"Repair", [](GameDriver& game) { game.Tap("Repair"); }, 10, 1.f},
    };
    game.RunSeconds(1.f);
    const float standing = Car().GetTransform().Position().y;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.Name);
        float highest = standing;
        const auto watch = [&](float seconds) {
            // Looks at the height after each frame, since the top of the lift falls between two
            // presses or in the wait after them.
            for (const float until = Time::Now() + seconds; Time::Now() < until;) {
                game.RunFrames();
                highest = std::max(highest, Car().GetTransform().Position().y);
            }
        };
        for (int time = 0; time < press.Times; ++time) {
            press.Once(game);
            // Six presses a second: the ten repairs are spread over some 1.7 s, so later ones
            // arrive while the car is still in the air.
            watch(1.f / 6.f);
        }
        watch(4.f);
        // Lifts that added up would show here: two resets on top of each other would come near 4
        // m, against a limit of 2.05.
        EXPECT_LT(highest, standing + press.Lift + 0.05f);
        EXPECT_EQ(DeepestDent(), 0.f);
        // A drop from too high would harm the wheels even where the shell shows no dent.
        for (const Wheel* wheel : Car().Wheels) EXPECT_EQ(wheel->Health, wheel->InitHealth) << wheel->DebugName();
        EXPECT_EQ(game.TextOf("Dashboard/Speed"), "0");
    }
}

TEST_F(Player, ViewsCycleAreRememberedAndAnUnusableOneIsSkipped) {
    game.PressKey(KeyCode::C);
    game.PressKey(KeyCode::C);
    // The camera glides between views, so its place is compared after it has arrived.
    game.RunSeconds(3.f);
    EXPECT_THAT(Eye().Position(), IsNear(Car().FirstPersonCameraPos->Position(), 0.05f));
    RestartMap();
    EXPECT_TRUE(Rig().ActivePreset()->IsFirstPerson);

    // A stored index beyond the list of views must fall back to the first one.
    Preferences::SetInt("CameraIndex0", 17);
    RestartMap();
    EXPECT_EQ(Rig().ActivePresetIndex, 0);

    Car().FirstPersonCameraPos = nullptr;
    game.PressKey(KeyCode::C);
    game.PressKey(KeyCode::C);
    // Without its camera position the first-person view cannot be used, so two presses from view 0
    // pass over it and end at 3, not 2.
    EXPECT_EQ(Rig().ActivePresetIndex, 3);

    // With no usable view at all, the search ends and the camera looks from the middle of the car.
    for (CameraPreset& preset : Rig().CameraPresets) preset.IsFirstPerson = true;
    game.PressKey(KeyCode::C);
    EXPECT_THAT(Rig().TargetPoint(), IsNear(Car().GetTransform().TransformPoint(Car().Bounds.Center), 0.01f));
}

// The car bounces off the wall and rolls back for many seconds; only a player who puts it in reverse drives backwards.
TEST_F(CrashingPlayer, TheViewStaysBehindACarThatRollsBackFromAWallUntilThePlayerReverses) {
    game.KeyDown(KeyCode::W);
    game.Await(
        "65 km/h", [] { return Car().SpeedInHour() > 65.f; }, 20.f);
    game.KeyUp(KeyCode::W);
    game.Await(
        "the wall", [] { return Car().CurrentSpeed < 5.f; }, 20.f);
    float mostForward = -Math::Infinity;
    for (int frame = 0; frame < 360; ++frame) {
        game.RunFrames();
        mostForward = std::max(mostForward, EyeFromCar().z);
    }
    // An angle beyond 90 degrees means that the car moves backwards. This check and the next show
    // that it was still rolling when the frames ended; had it stopped early, the view would not
    // have been put to the test.
    EXPECT_GT(std::abs(Car().VelocityAngle), 90.f);
    EXPECT_GT(Car().CurrentSpeed, 0.32f) << "the rebound has died away";
    EXPECT_LT(mostForward, -4.f) << "the eye came round the car";

    game.KeyDown(KeyCode::S);
    game.Await("the view to swing round", [] { return EyeFromCar().z > 4.f; });
    EXPECT_EQ(game.TextOf("Dashboard/Gear"), "R");
}

// A repair carries the lifted car back by the room that its dents took, and a reset drops it from higher up; neither
// is driving, and the view stays behind the car as it does behind a standing one. Reversing still turns it round.
TEST_F(Player, TheViewStaysBehindACarThatARepairOrAResetLiftsCarriesAndSetsDown) {
    struct Press {
        const char* Name;
        float Crash; ///< km/h.
        std::function<void(GameDriver&)> Once;
    };
    const Press presses[] = {
        {"F2", 80.f, [](GameDriver& game) { game.PressKey(KeyCode::F2); }},
        {"R", 100.f, [](GameDriver& game) { game.PressKey(KeyCode::R); }},
        {"Repair", 95.f, [](GameDriver& game) { game.Tap("Repair"); }},
        {"F2", 110.f, [](GameDriver& game) { game.PressKey(KeyCode::F2); }},
    };
    const auto eyeOffBehind = [] {
        const Vec3 eye = EyeFromCar();
        // Gives 0 for an eye straight behind and 180 for one straight ahead. An eye 0.4 m to the
        // side and 8 m back is atan(0.4 / 8), about 2.9 degrees, off.
        return std::abs(std::atan2(eye.x, -eye.z)) * Math::RadToDeg;
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(testing::Message() << press.Name << " after " << press.Crash << " km/h");
        // Each case starts on a fresh map, so no dents or camera movement carry over from the one
        // before.
        RestartMap();
        game.RunSeconds(1.f);
        CrashAt(press.Crash);
        ASSERT_GT(DeepestDent(), 0.2f);
        game.RunSeconds(3.f);
        // The view must be at rest behind the car first, or the crash itself could be taken for
        // the effect of the repair.
        ASSERT_LT(eyeOffBehind(), 3.f) << "the view has not settled behind the car";
        press.Once(game);
        float widest = 0.f;
        for (int frame = 0; frame < 240; ++frame) {
            game.RunFrames();
            // Keeps the widest angle of all 240 frames, because a view that swung out and came
            // back would look right at the end.
            widest = std::max(widest, eyeOffBehind());
        }
        EXPECT_LT(widest, 5.f) << "degrees from straight behind";
        EXPECT_EQ(game.TextOf("Dashboard/Speed"), "0");
    }
    game.KeyDown(KeyCode::S);
    game.Await("the view to swing round", [] { return EyeFromCar().z > 4.f; });
    EXPECT_EQ(game.TextOf("Dashboard/Gear"), "R");
}

TEST_F(Player, SceneryPullsTheCameraInEvenAfterAGlideWasCutOffButLooseThingsDoNot) {
    game.PressKey(KeyCode::C);
    SceneObject& player = GameController::Instance()->Player1->Object();
    // Switching the player off and on in mid glide cuts the change of view short; the camera must
    // still heed obstacles afterwards.
    player.SetActive(false);
    player.SetActive(true);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPose(Car().GetTransform().TransformPoint({0.f, 0.f, -4.f}), Car().GetTransform().Rotation());
    wall.AddComponent<BoxCollider>().SetSize({20.f, 20.f, 0.2f});
    game.RunSeconds(4.f);
    // The wall is centred 4 m behind the car and 0.2 m thick, so its near side is at -3.9 and the
    // eye must be in front of that.
    EXPECT_GT(EyeFromCar().z, -3.9f);

    // A rigid body turns the same wall into a loose thing, even a kinematic one, and the camera
    // goes back out beyond it.
    wall.AddComponent<RigidBody>().SetIsKinematic(true);
    game.RunFrames(2);
    EXPECT_LT(EyeFromCar().z, -8.f);
}

TEST_F(Player, TheHealthPlanFollowsTheCarAndItsEngineIconReturns) {
    CarStateUI& dashboard = *Scenes::Find<CarStateUI>();
    while (!Car().Wheels[0]->IsDead()) Car().Wheels[0]->SetDamage(50.f);
    EXPECT_EQ(dashboard.WheelImages[0]->Color, dashboard.DeadPartColor);
    // The second wheel was not touched, so the colour must change for the damaged wheel alone.
    EXPECT_EQ(dashboard.WheelImages[1]->Color, dashboard.FullHPPartColor);

    // Takes the engine part off the car and keeps it in a Ref, so that the same part can be put
    // back below.
    const Ref<DamageableObject> engine = std::exchange(Car().EngineDamageableObject, nullptr);
    game.PressKey(KeyCode::N);
    EXPECT_FALSE(game.IsShown("Health/Engine"));
    Car().EngineDamageableObject = engine;
    game.PressKey(KeyCode::N);
    EXPECT_TRUE(game.IsShown("Health/Engine"));
}

TEST_F(Player, ACarThatIsGoneIsSkippedAndCanBeReplaced) {
    GameController& controller = *GameController::Instance();
    // From here the controller's car is gone, and each of the keys must cope with that.
    Destroy(&Car().Object());
    for (KeyCode key : {KeyCode::N, KeyCode::C, KeyCode::R, KeyCode::F2, KeyCode::L}) game.PressKey(key);

    auto& van = Instantiate(*Resources::LoadTemplate<CarController>(VehicleTemplatePath("van")));
    // The controller hears of the van before the van is initialised and activated; camera,
    // dashboard and keys must then all have moved over to it.
    controller.OnSpawnedNewVehicle(&van);
    van.Initialize();
    van.Activate();
    game.HoldKey(KeyCode::W, 3.f);
    EXPECT_GT(van.CurrentSpeed, 3.f);
    EXPECT_LT(EyeFromCar().Length(), 15.f);
    // The health plan must be built anew for the van, with one image for each of its wheels.
    EXPECT_EQ(Scenes::Find<CarStateUI>()->WheelImages.size(), van.Wheels.size());
}

TEST_F(Player, AVehiclePickedAgainstAWallStartsWholeAndStillClearOfIt) {
    Spawn("wall", Car().GetTransform().TransformPoint({0.f, 0.f, 4.f}), Car().GetTransform().Rotation());
    // Drives the car up against the wall and holds it there, so the new vehicle has to start in a
    // place with no room ahead.
    game.HoldKey(KeyCode::W, 2.f);
    game.HoldKey(KeyCode::Space, 2.f);
    const Quat heading = Car().GetTransform().Rotation();
    // With x and y set to 0, the corner of the bounds becomes the middle of the front end, at the
    // height of the car's origin.
    const Vec3 nose = Car().GetTransform().TransformPoint(Car().Bounds.Max().WithX(0.f).WithY(0.f));

    game.Tap("TopButtons/Vehicles");
    // Gives the truck's entry in the list a name of its own, by which it can be tapped.
    for (const VehicleItemUI* item : Scenes::FindAll<VehicleItemUI>())
        if (item->Id == "truck") item->Object().Name = "Truck";
    game.Tap("Truck");
    game.Tap("Drive");
    const Vec3 start = Car().GetTransform().Position();
    // Time for an overlap with the wall to show itself, as a dent or as a push away from the
    // start.
    game.RunSeconds(2.f);
    float deepest = 0.f;
    for (const DamageMeshData& mesh : Car().GetComponent<VehicleDamageController>()->DamageableMeshes)
        for (size_t i = 0; i < mesh.Verts.size(); ++i)
            deepest = Math::Max(deepest, Distance(mesh.Verts[i], mesh.InitialVerts[i]));
    EXPECT_LT(deepest, 0.002f) << "metres of dent";
    EXPECT_THAT(Car().GetTransform().Position(), IsNear(start, 0.1f)) << "it was thrown";
    EXPECT_LT(Angle(Car().GetTransform().Forward(), heading * Vec3::Forward), 1.f);
    EXPECT_LT(Car().CurrentSpeed, 0.1f);
    const Vec3 front = Car().GetTransform().TransformPoint(Car().Bounds.Max().WithX(0.f).WithY(0.f));
    // Measures along the old heading from the new nose to the old one. 0.1 give or take 0.1 lets
    // the truck stop between 0 and 0.2 m short, but not reach further than the first car did.
    EXPECT_NEAR(Dot(nose - front, heading * Vec3::Forward), 0.1f, 0.1f) << "metres short of where the nose was";
}

TEST_F(Player, TheTimeScaleStaysInItsRangeShowsWhileItDiffersAndSurvivesARestart) {
    // Fifteen steps of 0.1 would give 2.5, so the scale must stop at 2.
    for (int press = 0; press < 15; ++press) game.PressKey(KeyCode::Equals);
    EXPECT_EQ(game.TextOf("TimeScale"), "Time scale: 2");
    for (int press = 0; press < 10; ++press) game.PressKey(KeyCode::Minus);
    // Ten steps down from 2 lead back to 1, where the label is hidden; a rounding error left over
    // from the steps would keep it on show.
    EXPECT_FALSE(game.IsShown("TimeScale"));
    game.PressKey(KeyCode::Minus);
    const Ref<CarController> before = &Car();
    game.PressKey(KeyCode::F3);
    game.RunFrames(3);
    // A Ref to a destroyed object tests as false, which proves that the restart replaced the car
    // while the scale was kept.
    EXPECT_FALSE(before);
    EXPECT_NEAR(Time::Scale(), 0.9f, 1e-4f);
}

TEST_F(Player, SlowMotionSurvivesARestartButNotTheWayToTheMenu) {
    const auto curtainLifts = [this](float withinSeconds) {
        // One frame lets the curtain appear; without it the wait could end at once, before there
        // was a curtain to lift.
        game.RunFrames();
        game.Await(
            "the curtain to lift", [] { return !Scenes::FindByName("LoadingCurtain"); }, withinSeconds);
    };
    // At normal speed the curtain takes a little over a second to fade.
    constexpr float CurtainSeconds = 1.6f;
    // Nine steps down from 1 give 0.1, a tenth of normal speed.
    for (int press = 0; press < 9; ++press) game.PressKey(KeyCode::Minus);

    game.Tap("TopButtons/Menu");
    game.Tap("Restart map");
    game.Tap("RestartPopup/Yes");
    // A fade that ran on scaled time would take more than ten seconds here, so the limit shows
    // that the curtain ignores slow motion.
    curtainLifts(CurtainSeconds);
    EXPECT_TRUE(game.IsShown("TimeScale"));
    EXPECT_EQ(game.TextOf("TimeScale"), "Time scale: 0.1");

    game.Tap("TopButtons/Menu");
    game.Tap("Main menu");
    curtainLifts(CurtainSeconds);
    const Transform& table = Scenes::FindByName("Turntable")->GetTransform();
    const Quat before = table.Rotation();
    game.RunSeconds(1.f);
    // One turn a minute is 6 degrees a second; had the scale of 0.1 come along to the menu, it
    // would be 0.6.
    EXPECT_NEAR(Angle(before, table.Rotation()), 6.f, 0.2f) << "a turn a minute";

    OpenMap("Sandbox", "Plane");
    EXPECT_FALSE(game.IsShown("TimeScale"));
    game.PressKey(KeyCode::Equals);
    // One step up from a fresh start shows 1.1, so the scale really was back at 1 and not just
    // hidden.
    EXPECT_EQ(game.TextOf("TimeScale"), "Time scale: 1.1");
}

TEST_F(Player, AMouseDragTurnsTheCameraByItsOwnTravelOnly) {
    game.MoveTo({640.f, 450.f});
    // Travel and then the press, both before one frame, as while a slow frame is drawn.
    InputFeed::MouseMove({640.f, 250.f});
    InputFeed::Key(KeyCode::Mouse0, true);
    game.RunFrames(2);
    // The 200 pixels travelled before the press must not count as part of the drag.
    EXPECT_EQ(Rig().TargetVerticalRotation, 0.f);
    game.MoveTo({640.f, 150.f});
    game.Release();
    // From y = 250 to 150 is 100 pixels, and at a tenth of a degree a pixel that makes 10 degrees.
    EXPECT_FLOAT_EQ(Rig().TargetVerticalRotation, 10.f);
}

TEST_F(MobilePlayer, TheSecondFingerGoesOnTurningTheCameraWhenTheFirstLifts) {
    game.PressAt({500.f, 450.f}, 0);
    game.PressAt({800.f, 450.f}, 1);
    // The fingers are 300 pixels apart; when the second takes over, that gap must not be read as a
    // movement.
    game.Release(0);
    game.RunFrames(2);
    game.MoveTo({830.f, 450.f}, 1);
    game.RunFrames(20);
    // The second finger moved 30 pixels, and by touch each pixel is worth a full degree.
    EXPECT_FLOAT_EQ(Rig().TargetHorizontalRotation, 30.f);
}

} // namespace
