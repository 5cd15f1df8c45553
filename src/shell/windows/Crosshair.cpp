/*
 * Registers the crosshair's type and its three settings as fields.
 */
#include "shell/windows/Crosshair.h"

#include "engine/core/TypeBuilder.h"

namespace Code::UI::Elements {

DEFINE_TYPE(Crosshair) { FIELDS(_scaleDownDefaultTime, _targetPosFirstStep, _isWhite); }

} // namespace Code::UI::Elements
