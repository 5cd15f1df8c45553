#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/ForEachMacro.h"

struct EnumEntry {
    std::string_view Name;
    long long Value;
};

/// Gives an enum its names. It stands after the enum, in the same namespace: `DESCRIBE_ENUM(Gear, Low, High)`.
#define DESCRIBE_ENUM(Enum, ...) \
    inline std::span<const EnumEntry> EnumEntries(Enum) { \
        using Described = Enum; \
        static constexpr EnumEntry entries[] = {FOR_EACH_ARGUMENT(DESCRIBE_ENUM_ENTRY, __VA_ARGS__)}; \
        return entries; \
    }
#define DESCRIBE_ENUM_ENTRY(name) {#name, static_cast<long long>(Described::name)},

/// Lets an enum of bit flags be combined with |, & and ~.
#define FLAGS_ENUM(Enum) \
    constexpr Enum operator|(Enum a, Enum b) { return Enum(int(a) | int(b)); } \
    constexpr Enum operator&(Enum a, Enum b) { return Enum(int(a) & int(b)); } \
    constexpr Enum operator~(Enum a) { return Enum(~int(a)); } \
    constexpr Enum& operator|=(Enum& a, Enum b) { return a = a | b; } \
    constexpr Enum& operator&=(Enum& a, Enum b) { return a = a & b; } \
    constexpr bool HasAny(Enum value, Enum flags) { return int(value & flags) != 0; }

/// The value's name, or its number when it has none.
std::string EnumName(std::span<const EnumEntry> entries, long long value);
std::optional<long long> ParseEnum(std::span<const EnumEntry> entries, std::string_view name);

template <class Enum> std::string EnumName(Enum value) {
    return EnumName(EnumEntries(value), static_cast<long long>(value));
}

/// By its exact name.
template <class Enum> std::optional<Enum> ParseEnum(std::string_view name) {
    const auto value = ParseEnum(EnumEntries(Enum{}), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
