/*
 * Registers the component's type with the engine and exposes no fields.
 */
#include "shell/input/AppPauseEvents.h"

#include "engine/core/TypeBuilder.h"

namespace Code::Logic {

DEFINE_TYPE(AppPauseEvents) {}

} // namespace Code::Logic
