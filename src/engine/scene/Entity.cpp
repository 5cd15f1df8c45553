/*
 * Registers `Entity` with no fields, properties or methods of its own.
 */
#include "engine/scene/Entity.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Entity) {}
