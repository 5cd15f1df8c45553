/*
 * Registers the driving camera's component type, which lists no fields.
 */
#include "shell/session/CarCamera.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(CarCamera) {}
