#pragma once

#include "support/EngineTest.h"
#include "support/GameDriver.h"

/// The fixture of play-throughs. Any error line that the test did not take fails it.
class GameTest : public testing::Test, public Tracked {
protected:
    explicit GameTest(RuntimeOptions options = {}) : game(std::move(options)) {}
    ~GameTest() override {
        game.Shutdown();
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
    }

    GameDriver game;
};
