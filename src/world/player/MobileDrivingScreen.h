#pragma once

namespace Zelvan {
class CarControllerInput;
class PlayerController;
} // namespace Zelvan

/// Gives the player object its on-screen controls: three ways to steer, the pedals, and a drawer of commands.
void AddMobileDrivingScreen(Zelvan::PlayerController& player, Zelvan::CarControllerInput& input);
