#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

/// Keeps the running routines, and resumes them in start order when the main loop says so.
class RoutineScheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    /// Runs the first step inside the call. The host's memory lasts at least until that step is over.
    static RoutineHandle Start(const Tracked& host, Routine routine);
    static void StopAll(const Tracked& host);
    static void Resume(Moment moment);
    static void Clear();
};
