/*
 * Turns text into numbers: one template trims the blanks, parses, and fails on anything left over.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number> std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // `from_chars` takes no plus sign, so one is dropped here; "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12x", and the last one "inf" and "nan", which `from_chars` accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<long long> ParseInteger(std::string_view text) { return Parse<long long>(text); }
