#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

enum class LogKind { Info, Warning, Error, Exception };

/// The log on stderr. Warnings begin with "warning: ", errors and exceptions with "error: ".
namespace Log {

/// Control characters and bytes that are not UTF-8 are written as escapes, such as "\n" and "\x1b".
void Write(LogKind kind, std::string_view text);
/// Raised with every line, as written and without its prefix.
Event<LogKind, std::string_view>& Logged();
/// Lines below this kind are raised but not printed.
void SetPrintedFrom(LogKind kind);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
