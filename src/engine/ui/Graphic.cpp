#include "engine/ui/Graphic.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Graphic) { FIELDS(Color, RaycastTarget, CustomMaterial); }
