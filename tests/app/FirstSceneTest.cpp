/*
 * Restarts the game for each scene by name, starts it there as the program would, and expects a
 * main camera, no loading curtain and no errors after two seconds.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "world/World.h"

namespace {

using FirstScene = GameTest;

TEST_F(FirstScene, TheProgramCanStartInEveryScene) {
    for (const std::string& scene : Scenes::Names()) {
        SCOPED_TRACE(scene);
        game.Restart();
        RegisterWorld();
        StartInScene(scene);
        game.RunSeconds(2.f);
        // The first scene leads on to the menu within the two seconds; any other must still be
        // active.
        EXPECT_EQ(Scenes::ActiveName(), scene == FirstSceneName ? "Menu" : scene);
        EXPECT_EQ(Scenes::FindByName("LoadingCurtain"), nullptr);
        EXPECT_NE(Camera::Main(), nullptr);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    }
}

} // namespace
