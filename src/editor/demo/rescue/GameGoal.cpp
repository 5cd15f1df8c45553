/*
 * Defines the goal component's type entry, which lists no fields.
 */
#include "editor/demo/rescue/GameGoal.h"

#include "engine/core/TypeBuilder.h"

namespace Quorvex::Blockling {

DEFINE_TYPE(GameGoal) {}

} // namespace Quorvex::Blockling
