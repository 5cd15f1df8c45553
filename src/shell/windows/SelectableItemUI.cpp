/*
 * Registers the list item's base type with its Id field.
 */
#include "shell/windows/SelectableItemUI.h"

#include "engine/core/TypeBuilder.h"

namespace Code::UI::Selection {

DEFINE_TYPE(SelectableItemUI) { FIELDS(Id); }

} // namespace Code::UI::Selection
