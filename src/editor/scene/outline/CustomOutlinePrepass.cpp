/*
 * Lists the component's renderer and material as fields of its type.
 */
#include "editor/scene/outline/CustomOutlinePrepass.h"

#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(CustomOutlinePrepass) { FIELDS(Renderer, PrepassMaterial); }

} // namespace Quorvex::Gripworks
