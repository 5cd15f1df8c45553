/*
 * Names the lamp groups and the turn signal states.
 */
#pragma once

namespace Zelvan {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };

enum class TurnsStates { Off, Left, Right, Alarm };

} // namespace Zelvan
