#pragma once

#include <set>

#include "engine/scene/Transform.h"
#include "support/GameTest.h"

/// Plays the rescue game by the keyboard.
class RescuePlayer : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr const char* WinningText = "Congratulation! \n You have completed a great game ";

    /// An active object, by its name.
    static Transform& Find(std::string_view name);
    /// The names of the characters that take input.
    static std::vector<std::string> Steered();

    void Steer(const std::string& name);
    /// Walks the steered character there, jumping at edges. It gives up when the character leaves the game.
    void WalkTo(Vec3 place);
    /// Ends when the outcome is shown.
    void RescueEverybody();

private:
    void Hold(KeyCode key, bool down);
    void AwaitFerry(const char* state);

    std::set<KeyCode> _held;
};
