/*
 * Forwards each line to the engine's log while the shared switch is on, and drops it otherwise,
 * errors included.
 */
#include "shell/logging/LoggerHelper.h"

#include "engine/core/Log.h"

namespace Code::Helpers {

void LoggerHelper::Log(std::string_view message) {
    if (useLogging) ::Log::Write(LogKind::Info, message);
}

// The message is an argument and not the format, so braces in it are printed as they stand.
void LoggerHelper::Log(std::string_view tag, std::string_view message) {
    if (useLogging) ::Log::Info("[{}]: {}", tag, message);
}

void LoggerHelper::LogWarning(std::string_view tag, std::string_view message) {
    if (useLogging) ::Log::Warning("[{}]: {}", tag, message);
}

void LoggerHelper::LogError(std::string_view tag, std::string_view message) {
    if (useLogging) ::Log::Error("[{}]: {}", tag, message);
}

void LoggerHelper::LogError(std::string_view message) {
    if (useLogging) ::Log::Write(LogKind::Error, message);
}

} // namespace Code::Helpers
