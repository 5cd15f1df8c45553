/*
 * Looks names and values up in an enum's table, in order, so of entries that share a value the
 * first gives the name.
 */
#include "engine/core/Enum.h"

std::string EnumName(std::span<const EnumEntry> entries, long long value) {
    for (const EnumEntry& entry : entries)
        if (entry.Value == value) return std::string(entry.Name);
    return std::to_string(value);
}

std::optional<long long> ParseEnum(std::span<const EnumEntry> entries, std::string_view name) {
    for (const EnumEntry& entry : entries)
        if (entry.Name == name) return entry.Value;
    return std::nullopt;
}
