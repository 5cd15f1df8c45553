#include "engine/scene/StaticMarker.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(StaticMarker) {}
