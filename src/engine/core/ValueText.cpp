/*
 * Turns values into text and back for the types named in AddTextForm. That function compares a
 * row's Native type with each of them and installs a matching pair of Write and Read; other rows
 * are left as they are. Enums take their own path through ParseEnumText.
 */
#include "engine/core/ValueText.h"

#include <array>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/TypeOf.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"

namespace {

/// A math type is written as its floats, separated by blanks.
template <class T> using Floats = std::array<float, sizeof(T) / sizeof(float)>;

template <class T> std::string Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) return value;
    else if constexpr (std::is_arithmetic_v<T>) return fmt::format("{}", value);
    else return fmt::format("{}", fmt::join(std::bit_cast<Floats<T>>(value), " "));
}

template <class T> std::optional<T> Read(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "True") return true;
        return text == "false" || text == "False" ? std::optional(false) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = ParseInteger(text);
        // Out of range is a failure, not a wrap: 300 for a uint8_t gives no value instead of 44.
        return number && std::in_range<T>(*number) ? std::optional(T(*number)) : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else {
        Floats<T> floats{};
        for (float& part : floats) {
            // Searching from 1 steps over the blank left by the previous number. "1 2.5 3" is cut
            // into "1", " 2.5" and " 3".
            const size_t end = std::min(text.find(' ', 1), text.size());
            const auto number = ParseFloat(text.substr(0, end));
            if (!number) return std::nullopt;
            part = *number;
            text.remove_prefix(end);
        }
        // Text left over is an error, so a fourth number, or even a trailing blank, fails for a
        // type of three floats.
        return text.empty() ? std::optional(std::bit_cast<T>(floats)) : std::nullopt;
    }
}

template <class T> void AddIfOfType(TypeInfo& row) {
    if (*row.Native != typeid(T)) return;
    row.ToText = [](const void* value) { return Write(*static_cast<const T*>(value)); };
    row.FromText = [](void* value, std::string_view text) {
        // Read into a temporary first, so that text which fails leaves the target unchanged.
        const std::optional<T> read = Read<T>(text);
        if (read) *static_cast<T*>(value) = *read;
        return read.has_value();
    };
}

template <class... Types> void AddIfAmong(TypeInfo& row) { (AddIfOfType<Types>(row), ...); }

} // namespace

void AddTextForm(TypeInfo& row) {
    AddIfAmong<bool, uint8_t, short, uint16_t, int, unsigned, long, unsigned long, long long, float, double,
               std::string, Vec2, Vec3, Vec4, Quat, Color>(row);
}

bool TypeTable::ParseEnumText(std::span<const EnumEntry> entries, std::string_view text, long long& value) {
    std::optional<long long> number = ParseEnum(entries, text);
    // Names go first; a number is accepted as well, even one that no entry names. On failure
    // `value` is untouched.
    if (!number) number = ParseInteger(text);
    if (number) value = *number;
    return number.has_value();
}
