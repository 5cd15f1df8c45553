/*
 * Lays out dial lines by turning the centre one step at a time and moving a line out from under it
 * after each step, so that it keeps the angle reached.
 */
#include "vehicles/tools/SpeedometerSetup.h"

#include <fmt/core.h>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"

namespace Zelvan {

DEFINE_TYPE(SpeedometerSetup) {
    FIELDS(_rotCenter, _lines, _angleTotal, _linesParent, _setup);
    METHODS(OnValuesEdited);
}

void SpeedometerSetup::OnValuesEdited() {
    if (_setup && _rotCenter) SetupLines();
}

void SpeedometerSetup::SetupLines() {
    _setup = false;
    Transform& center = _rotCenter->GetTransform();
    // One more step than there are lines leaves the end gap and rules out a division by zero: 8
    // lines over 270 degrees stand at -30 to -240.
    const float step = -_angleTotal / float(_lines.size() + 1);
    for (size_t i = 0; i < _lines.size(); ++i) {
        center.Rotate({0.f, 0.f, step});
        if (_lines[i]) _lines[i]->SetParent(_linesParent);
        Code::Helpers::LoggerHelper::Log(
            fmt::format("Rotate {}, cur angle {}", step * float(i + 1), center.LocalEulerAngles().z));
    }
}

} // namespace Zelvan
