/*
 * Registers a component without state of its own; `CanvasWalk` finds it by type and works out the
 * clipping.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(RectMask) {}
