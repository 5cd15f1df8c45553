/*
 * Registers the property classes and their fields. The four concrete kinds list Current, and the
 * float and vector kinds also a From and To range.
 */
#include "content/properties/ObjectProperties.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(ObjectPropertyBase) { FIELDS(ObjectPropertyType); }
DEFINE_TYPE(ObjectFloatProperty) { FIELDS(From, To, Current); }
DEFINE_TYPE(ObjectBoolProperty) { FIELDS(Current); }
DEFINE_TYPE(ObjectColorTypeProperty) { FIELDS(Colors, Current); }
DEFINE_TYPE(ObjectVector3Property) { FIELDS(From, To, Current); }
