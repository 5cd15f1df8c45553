/*
 * Names the cursors that an image can be registered for.
 */
#pragma once

namespace Quorvex::Vircom {

enum class KnownCursor { VResize, HResize, DropNotAllowed, DropAllowed, None };

} // namespace Quorvex::Vircom
