/*
 * Answers the input components' questions from the engine's input and platform state, and keeps no
 * state of its own.
 */
#include "vehicles/player/InputHelper.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace Zelvan::InputHelper {

bool EscapeWasPresed() { return Input::GetKeyDown(KeyCode::Escape); }

int GetGamepadNames(std::vector<std::string>& names) {
    names.clear();
    return 0;
}

Vec3 GetAccelerometerData() { return Input::Acceleration(); }

Vec2 GetNearestTouchPosition(Vec2 point) {
    if (!Application::IsMobile()) return Input::MousePosition();
    if (Input::Touches().empty()) return Vec2::Zero;
    // Squared lengths order the touches just as distances do. The list cannot be empty here, which
    // min requires.
    return std::ranges::min(Input::Touches(), {},
                            [point](const Touch& touch) { return (touch.Position - point).SquaredLength(); })
        .Position;
}

} // namespace Zelvan::InputHelper
