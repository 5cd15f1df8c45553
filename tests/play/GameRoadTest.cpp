/*
 * Goes through the game as a player does, from the menu into a map, and checks the view, the
 * buttons, the driving and the analytics lines in the log. The camera and the car are looked up at
 * every use, because restarts, the inventory and the vehicle window replace them. Taking the
 * events empties the log, so a test that cares only about later ones takes the earlier ones first.
 */
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SocialClient.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "shell/config/CurrentMapData.h"
#include "support/MapTest.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/GameController.h"

using namespace testing;

namespace {

class GameRoad : public MapTest {
protected:
    /// The analytics lines since the last call, without their decoration.
    std::vector<std::string> TakeEvents() {
        constexpr std::string_view prefix = "<color=green>[Analytics] >> ", suffix = "</color>";
        std::vector<std::string> events;
        // Info lines of other kinds are dropped here for good. A line such as
        // "<color=green>[Analytics] >> menu_click : {...}</color>" comes out as "menu_click :
        // {...}".
        for (const std::string& line : game.TakeInfoLines())
            if (line.starts_with(prefix) && line.ends_with(suffix))
                events.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
        return events;
    }

    static Transform& View() { return Camera::Main()->GetTransform(); }
    // Only for a map that has a player's car; the pointer is followed unchecked.
    static Zelvan::CarController& PlayerCar() { return *Zelvan::GameController::Instance()->PlayerCar1; }

    void ExpectToDrive() {
        // The heading is kept from before the drive, so only progress along it counts and sliding
        // sideways does not. The last check makes sure that the camera came along.
        const Vec3 start = PlayerCar().GetTransform().Position(), ahead = PlayerCar().GetTransform().Forward();
        game.HoldKey(KeyCode::W, 3.f);
        EXPECT_GT(Dot(PlayerCar().GetTransform().Position() - start, ahead), 3.f);
        EXPECT_LT(Distance(View().Position(), PlayerCar().GetTransform().Position()), 20.f);
    }

    // Needs the free camera and its joystick on screen. The first half moves without turning and
    // the second turns by dragging elsewhere, which shows that the two fingers' jobs stay apart.
    void ExpectToFlyAndTurn() {
        const Vec3 start = View().Position(), right = View().Right(), ahead = View().Forward();
        game.PressAt(game.PointOf("Joystick"));
        game.MoveTo(game.PointOf("Joystick") + Vec2{100.f, 0.f});
        game.RunSeconds(0.1f);
        game.Release();
        EXPECT_GT(Dot(View().Position() - start, right), 2.f);
        EXPECT_THAT(View().Forward(), IsNear(ahead)) << "the joystick's finger turned the camera";

        const float yaw = View().EulerAngles().y;
        game.Drag(Screen::Size() / 2.f, Screen::Size() / 2.f + Vec2{120.f, 0.f});
        // A drag of 120 pixels turns the view 10 degrees, 12 pixels to the degree. DeltaAngle
        // keeps the result right across the full circle, where 355 to 5 is also 10.
        EXPECT_NEAR(Math::DeltaAngle(yaw, View().EulerAngles().y), 10.f, 0.1f);
    }
};

class EveryMap : public GameRoad, public WithParamInterface<int> {};

TEST_P(EveryMap, PlaysInEveryModeAndRestarts) {
    const MapType type = MapType(GetParam());
    // An enumerator cannot hold a hyphen, so this one title differs from its name in the code.
    const std::string name = type == MapType::T_junction ? "T-junction" : EnumName(type);
    const std::pair<const char*, MapModeType> modes[] = {{"Sandbox", MapModeType::Sandbox},
                                                         {"Map editor", MapModeType::MapEditor},
                                                         {"Scenarios", MapModeType::Scenarios}};
    for (const auto& [title, mode] : modes) {
        SCOPED_TRACE(title);
        OpenMap(title, name);
        EXPECT_EQ(Scenes::ActiveName(), EnumName(type));
        EXPECT_EQ(Camera::Main(), Scenes::Find<Camera>());
        EXPECT_EQ(game.CanTap("TopButtons/Vehicles"), mode == MapModeType::Sandbox);
        EXPECT_EQ(game.CanTap("Repair"), mode == MapModeType::Sandbox);
        EXPECT_EQ(game.CanTap("TopButtons/Save"), mode == MapModeType::MapEditor);
        EXPECT_EQ(game.IsShown("Crosshair"), mode == MapModeType::MapEditor);
        EXPECT_EQ(game.CanTap("PlayScenario"), mode == MapModeType::Scenarios);

        // Taken before anything moves, to be compared with the view after the restart.
        const Vec3 start = View().Position();
        game.Screenshot(fmt::format("map-{}-{}", EnumName(type), EnumName(mode)));
        if (mode == MapModeType::Sandbox) ExpectToDrive();
        else ExpectToFlyAndTurn();
        RestartMap();
        EXPECT_THAT(View().Position(), IsNear(start, 0.5f));
        GoToMenu();

        // The restart ends the scene too, and so reports a play time of its own.
        const auto playtime = fmt::format(R"(mode_playtime : {{"{}":10}})", EnumName(mode));
        // ElementsAre wants exactly these three in this order, so a stray event fails the test.
        // Taking them also leaves the log empty for the next mode. The doubled braces are fmt's
        // way of writing single ones.
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format(R"(menu_click : {{"{}":"{}"}})", EnumName(mode), name),
                                              playtime, playtime));
    }
}

// Range stops before its end, hence the 1 that lets Hill in. Test names allow no hyphen, so they
// use the enumerator rather than the menu's title.
INSTANTIATE_TEST_SUITE_P(, EveryMap, Range(int(MapType::Experiments), int(MapType::Hill) + 1),
                         [](const auto& map) { return EnumName(MapType(map.param)); });

TEST_F(GameRoad, TheMenuShowsARenderedPictureOfEachMap) {
    GoToMenu();
    EXPECT_TRUE(Subsystem::Get<LocalAnalyticsClient>().IsActive());
    EXPECT_EQ(Subsystem::Get<LocalSocialClient>().Activations(), 1);
    game.SetDrawing(true);
    // The previews are rendered, so drawing is on for a few frames before their pixels are read.
    game.RunFrames(6);
    game.SetDrawing(false);
    game.Screenshot("menu");
    game.Tap("Sandbox");
    game.Screenshot("menu-maps");

    std::vector<std::vector<Color32>> pictures;
    for (const Image* image : game.FindWidget("Maps")->GetComponentsInChildren<Image>()) {
        if (image->Object().Name != "Preview") continue;
        const auto& pixels = dynamic_cast<Texture2D&>(*image->Sprite->Texture).Pixels();
        // A picture of one flat colour has equal first and last pixels and fails here. The next
        // check catches two maps that show the same picture.
        EXPECT_NE(pixels.front(), pixels.back());
        EXPECT_EQ(std::ranges::count(pictures, pixels), 0);
        pictures.push_back(pixels);
    }
    EXPECT_EQ(pictures.size(), 5u);
}

TEST_F(GameRoad, BuildingANewMapFromTheSandboxTabOpensTheEditorButReportsTheSandbox) {
    GoToMenu();
    game.Tap("Sandbox");
    game.Tap("NewMap");
    game.Tap("PLANE");
    EXPECT_EQ(CurrentMapData::MapModeType, MapModeType::MapEditor);
    // The event names the tab that was tapped, not the mode that opened.
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(menu_click : {"Sandbox":"Plane"})"));
}

TEST_F(GameRoad, APickedVehicleReplacesTheCarAndCanBeDrivenAndRepaired) {
    OpenMap("Sandbox", "Plane");
    // Throws away the events of opening the map, so that the list at the end starts with the
    // choice of car.
    TakeEvents();
    // A Ref turns false once its object is destroyed, which is how the test sees below that the
    // old car is gone.
    const ::Ref<Zelvan::CarController> first = &PlayerCar();
    const Vec3 start = first->GetTransform().Position();

    game.Tap("TopButtons/Vehicles");
    // The pair is a place within the list as fractions of its size; the event expected below shows
    // that the coupe is there.
    game.TapAt(game.PointOf("VehicleWindow/Items", {0.75f, 0.85f}));
    game.Screenshot("vehicle-window");
    game.Tap("Drive");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(game.IsShown("VehicleWindow"));
    EXPECT_THAT(PlayerCar().GetTransform().Position(), IsNear(start, 1.5f));

    ExpectToDrive();
    game.Tap("Repair");
    game.Tap("TopButtons/Menu");
    EXPECT_TRUE(game.IsShown("Hand brake"));
    game.Screenshot("settings-driving");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(car_select : {"coupe":"None"})",
                                          fmt::format(R"(repair_click : {{"{}":"None"}})", PlayerCar().VehicleName)));
}

TEST_F(GameRoad, TheSandboxInventoryLiftsTheViewAndGivesTheCarBack) {
    OpenMap("Sandbox", "Plane");
    // The second visit shows that closing the inventory put everything back, and that the hint
    // stays away.
    for (int visit = 0; visit < 2; ++visit) {
        const ::Ref<Camera> carCamera = Camera::Main();
        game.Tap("Objects");
        // Read straight after the tap, as the place from which the lift is measured.
        const Vec3 from = carCamera->GetTransform().Position();
        game.RunSeconds(1.7f);
        EXPECT_NE(carCamera, Camera::Main());
        EXPECT_NEAR(View().EulerAngles().x, 30.f, 0.1f);
        // The view has backed 10 units away along its own line of sight. At 30 degrees down that
        // is 5 units up and about 8.7 back.
        EXPECT_THAT(View().Position(), IsNear(from - View().Forward() * 10.f, 0.3f));
        EXPECT_FALSE(game.IsShown("TopButtons/Menu"));
        ExpectToFlyAndTurn();

        game.Tap("Close inventory");
        EXPECT_EQ(carCamera, Camera::Main());
        EXPECT_FALSE(game.IsShown("Joystick"));
        EXPECT_FALSE(game.IsShown("Objects/Glow")) << "the hint outlived the first click";
        ExpectToDrive();
        // W is up during these four seconds, so the car is not being driven on when the next visit
        // measures the lift.
        game.HoldKey(KeyCode::Space, 4.f);
    }
}

TEST_F(GameRoad, AMouseDragSwingsTheCarCameraUnlessItBeganOnAButton) {
    OpenMap("Sandbox", "Plane");
    const Vec3 ahead = View().Forward();
    // The finger travels far enough to swing the camera, but it began on a button, so the drag
    // must not count. The 2 degrees allow for small movements of the car.
    game.Drag(game.PointOf("Repair"), Screen::Size() / 2.f);
    game.RunSeconds(0.3f);
    EXPECT_LT(Angle(View().Forward(), ahead), 2.f);
    game.Drag(Screen::Size() / 2.f, Screen::Size() / 2.f + Vec2{300.f, 0.f});
    game.RunSeconds(0.3f);
    EXPECT_GT(Angle(View().Forward(), ahead), 10.f);
}

TEST_F(GameRoad, ARestartCanBeCalledOff) {
    OpenMap("Map editor", "Plane");
    Spawn("ramp", {0.f, 0.f, 20.f});
    game.Tap("TopButtons/Menu");
    game.Screenshot("settings");
    game.Tap("Restart map");
    game.RunSeconds(0.4f);
    game.Screenshot("restart");
    game.Tap("Cancel");
    game.Tap("SettingsPanel/Close");
    EXPECT_THAT(PlacedIds(), ElementsAre("ramp"));
    RestartMap();
    // The ramp was never saved, so a confirmed restart loses it. This shows that the earlier
    // restart really was called off and not merely without effect.
    EXPECT_THAT(PlacedIds(), IsEmpty());
}

} // namespace
