#pragma once

#include "world/kit/UiKit.h"

namespace Zelvan {
class CarStateUI;
}

/// A round instrument with the car's health to its left, and turbo and boost to its right.
Zelvan::CarStateUI& AddDashboard(Canvas& canvas, UiKit::Place place, float scale);
