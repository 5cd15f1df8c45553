/*
 * Registers WindowBase with the type system, describing its window id as a field.
 */
#include "shell/windows/WindowBase.h"

#include "engine/core/TypeBuilder.h"

namespace Code::UI::Windows {

DEFINE_TYPE(WindowBase) { FIELDS(_windowId); }

} // namespace Code::UI::Windows
