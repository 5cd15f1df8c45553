/*
 * Defines the engine type for the component that carries a container.
 */
#include "editor/core/services/IOCGroup.h"

#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(IOCGroup) {}

} // namespace Quorvex::Vircom
