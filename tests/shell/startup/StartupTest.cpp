/*
 * Checks what survives a change of scene, when the scene loader really loads, and how the loading
 * curtain fades. The tests run the real menu and map scenes and look at the shared service
 * container from outside.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/input/IInputService.h"
#include "shell/services/AllServices.h"
#include "shell/startup/LoadingCurtain.h"
#include "shell/startup/SceneLoader.h"
#include "support/MapTest.h"

using namespace testing;
using Code::Infrastructure::SceneLoader;
using Code::Logic::LoadingCurtain;
using Code::Services::AllServices;

namespace {

using Startup = MapTest;

TEST_F(Startup, AMapsServicesGoWithItAndTheOthersStay) {
    OpenMap("Map editor", "Plane");
    const AllServices& services = AllServices::Container();
    // A Ref turns false once its object is gone, so it can be asked after the scene has changed.
    const ::Ref input = &services.Single<Code::Services::Input::IInputService>();
    const ::Ref loader = &services.Single<SceneLoader>();
    GoToMenu();
    EXPECT_FALSE(input);
    EXPECT_TRUE(loader);
    EXPECT_THAT(
        [&] { services.Single<Code::Services::Input::IInputService>(); },
        ThrowsMessage<std::runtime_error>(StrEq("Persistent service Code.Services.Input.IInputService not found.")));
}

TEST_F(Startup, TheActiveSceneIsLoadedAgainOnlyOnRequest) {
    GoToMenu();
    SceneLoader& loader = AllServices::Container().Single<SceneLoader>();
    // An object of the menu scene serves as witness: it lives on until the scene is really loaded
    // again.
    const ::Ref yard = Scenes::FindByName("Yard");
    int loads = 0;
    // The scene is already active, so the callback runs at once, without a frame.
    loader.Load("Menu", false, [&] { ++loads; });
    EXPECT_EQ(loads, 1);
    // A scene that does not exist logs one error, leaves the current scene alone and does not run
    // the callback.
    loader.Load("Nowhere", false, [&] { ++loads; });
    game.RunFrames(3);
    EXPECT_THAT(game.TakeErrors(), SizeIs(1));
    EXPECT_TRUE(yard);
    loader.Load("Menu", true, [&] { ++loads; });
    EXPECT_EQ(loads, 1);
    game.RunFrames(3);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(yard);
}

TEST_F(Startup, TheCurtainLetsInputThroughEarlyAndANewShowStopsItsFade) {
    GoToMenu();
    LoadingCurtain& curtain = *Scenes::Find<LoadingCurtain>(Inactive::Include);
    curtain.Show();
    game.Screenshot("curtain");
    EXPECT_FALSE(game.CanTap("Sandbox"));
    curtain.Hide();
    game.RunSeconds(0.2f);
    // Taps pass 0.2 s into the fade, although the curtain is still more than 70% opaque.
    EXPECT_TRUE(game.CanTap("Sandbox"));
    EXPECT_GT(curtain.Curtain->Alpha(), 0.7f);

    curtain.Show();
    // Had the first fade gone on, the curtain would be gone after these 2 s.
    game.RunSeconds(2.f);
    EXPECT_EQ(curtain.Curtain->Alpha(), 1.f);
    curtain.Hide();
    game.RunSeconds(1.05f);
    EXPECT_TRUE(curtain.Object().ActiveSelf());
    game.RunSeconds(0.15f);
    EXPECT_FALSE(curtain.Object().ActiveSelf());
}

} // namespace
