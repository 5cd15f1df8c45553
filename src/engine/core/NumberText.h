#pragma once

#include <optional>
#include <string_view>

// Both read the whole text, blanks around it aside, and never depend on the locale. Write numbers with fmt.

/// NaN and infinity are failures.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);
