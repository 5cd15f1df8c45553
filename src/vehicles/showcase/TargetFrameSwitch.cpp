/*
 * Writes the application's target frame rate into a label; a click reads the rate again and leaves
 * it as it is.
 */
#include "vehicles/showcase/TargetFrameSwitch.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace Zelvan {

DEFINE_TYPE(TargetFrameSwitch) { FIELDS(CurrentFpsText); }

void TargetFrameSwitch::ShowCap() {
    CurrentFpsText->Content = fmt::format("Max FPS: {}", Application::TargetFrameRate());
}

} // namespace Zelvan
