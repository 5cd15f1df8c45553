/*
 * Registers AITrigger with the type system, describing its boost probability.
 */
#include "vehicles/ai/AITrigger.h"

#include "engine/core/TypeBuilder.h"

namespace Zelvan {

DEFINE_TYPE(AITrigger) { FIELDS(BoostProbability); }

} // namespace Zelvan
