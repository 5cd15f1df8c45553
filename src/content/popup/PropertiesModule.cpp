/*
 * Registers the module base class, listing no fields or methods.
 */
#include "content/popup/PropertiesModule.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(PropertiesModule) {}
