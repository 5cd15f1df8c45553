#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Code::Logic::Inventory {

/// How far away objects can be placed and removed, in metres.
inline constexpr float AimingRange = 1000.f;

/// Through the crosshair, wherever a resized window has put it.
inline Ray ScreenCenterRay(const Camera& camera) {
    return camera.ScreenPointToRay({float(Screen::Width() / 2), float(Screen::Height() / 2)});
}

} // namespace Code::Logic::Inventory
