/*
 * Rethrows the exception being handled to read its message, so it may be called only while one is
 * being handled.
 */
#include "engine/core/HookGuard.h"

#include "engine/core/Log.h"

void LogCaughtException(const Tracked* source, const char* hook) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Log::Write(LogKind::Exception, fmt::format("{} in {}: {}", source ? source->DebugName() : "Failure", hook, what));
}
