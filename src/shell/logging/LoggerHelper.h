#pragma once

#include <string_view>

namespace Code::Helpers {

/// The game's diagnostic lines, behind one switch. A tagged line reads "[tag]: message".
class LoggerHelper {
public:
    static inline bool useLogging = true;

    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);

    /// How log lines spell a flag.
    static constexpr std::string_view Text(bool value) { return value ? "True" : "False"; }
};

} // namespace Code::Helpers
