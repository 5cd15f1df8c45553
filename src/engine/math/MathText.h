#pragma once

#include <iosfwd>
#include <string>

#include <fmt/core.h>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"

/// Texts for log lines, such as "(1.00, 2.50, 0.00)". The types can also be given to fmt and to streams.
std::string ToText(Vec2 value);
std::string ToText(Vec3 value);
std::string ToText(Vec4 value);
std::string ToText(Quat value);
std::string ToText(Color value);

template <class T>
concept MathValue = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, Color>;

template <MathValue T> struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    auto format(T value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", ToText(value));
    }
};

template <MathValue T> std::ostream& operator<<(std::ostream& out, const T& value) { return out << ToText(value); }
