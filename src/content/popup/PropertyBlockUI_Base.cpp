/*
 * Registers the block base and removes a block by discarding its object.
 */
#include "content/popup/PropertyBlockUI_Base.h"

#include "content/popup/PopupParts.h"
#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(PropertyBlockUI_Base) { FIELDS(_titleText); }

void PropertyBlockUI_Base::Remove() { PopupParts::Discard(*this); }
