/*
 * Merges several lock components into one `LockObject`: axis flags add up, while a pivot override
 * survives only by agreement.
 */
#include "editor/core/tools/LockAxes.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

namespace {

/// The value that all share, when at least one asks for an override.
template <class Value>
std::optional<Value> AgreedOverride(const std::vector<LockAxes*>& all, bool LockAxes::*isSet, Value LockAxes::*value) {
    // An empty list ends here too, so `front` has an element to read.
    if (std::ranges::none_of(all, isSet)) return std::nullopt;
    const Value first = all.front()->*value;
    // Components that ask for no override count as well: with Pivot asked for by one and the
    // default Center left in another, the result is no override.
    const bool agreed = std::ranges::all_of(all, [&](const LockAxes* axes) { return axes->*value == first; });
    return agreed ? std::optional(first) : std::nullopt;
}

} // namespace

DEFINE_TYPE(LockAxes) {
    FIELDS(PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, RotationFree, RotationScreen);
    FIELDS(ScaleX, ScaleY, ScaleZ, RectXY, RectYZ, RectXZ);
    FIELDS(PivotMode, PivotModeValue, PivotRotation, PivotRotationValue);
}

void LockAxes::Reset() {
    // Assigning through the base clears the axis flags and leaves the component part alone.
    static_cast<AxisLocks&>(*this) = {};
    PivotMode = PivotRotation = false;
    PivotModeValue = RuntimePivotMode::Center;
    PivotRotationValue = RuntimePivotRotation::Local;
}

LockObject LockAxes::Eval(std::vector<LockAxes*> lockAxes) {
    std::erase(lockAxes, nullptr);
    LockObject lock;
    for (const LockAxes* axes : lockAxes) lock.Own |= *axes;
    lock.PivotMode = AgreedOverride(lockAxes, &LockAxes::PivotMode, &LockAxes::PivotModeValue);
    // Agreement on Custom also yields no override.
    if (lock.PivotMode == RuntimePivotMode::Custom) lock.PivotMode.reset();
    lock.PivotRotation = AgreedOverride(lockAxes, &LockAxes::PivotRotation, &LockAxes::PivotRotationValue);
    return lock;
}

} // namespace Quorvex::Vircom
