/*
 * Handles a component's enabled switch, its routines and its debug name, and leaves it to
 * `SceneGraph` to run the hooks that follow.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneGraph.h"

DEFINE_TYPE(Component) {
    FIELDS(_enabled);
    PROPERTIES(Enabled);
    METHODS(SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before `OnCreate` only the flag changes; `RefreshRunning` reads it when the object becomes
    // active.
    if (_created) SceneGraph::Get().RefreshRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsBeingDestroyed()) return {};
    if (!_object->ActiveInHierarchy()) {
        Log::Error("{} cannot start a routine while its object is inactive", DebugName());
        return {};
    }
    // Set first, because the routine's first step runs inside `Start` and may itself call
    // `StopAllRoutines`.
    _hostsRoutines = true;
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) RoutineScheduler::StopAll(*this);
}

std::string Component::DebugName() const { return DynamicType().Name + " on " + _object->DebugName(); }
