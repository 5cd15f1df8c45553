/*
 * Registers the base type of the singletons with its one field.
 */
#include "vehicles/settings/Singleton.h"

#include "engine/core/TypeBuilder.h"

namespace Zelvan {

DEFINE_TYPE(SingletonBase) { FIELDS(dontDestroyOnLoad); }

} // namespace Zelvan
