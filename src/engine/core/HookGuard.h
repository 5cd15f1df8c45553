#pragma once

#include "engine/core/Ref.h"

/// Logs the exception that is being handled, with the object that it came from.
void LogCaughtException(const Tracked* source, const char* hook);

/// Runs game code so that an exception ends only this one call.
template <class Call> void Guarded(const Tracked* source, const char* hook, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCaughtException(source, hook);
    }
}
