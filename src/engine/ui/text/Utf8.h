#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character at `position` and steps past it. A byte that is not valid reads as `Replacement`.
char32_t Read(std::string_view text, size_t& position);
/// Where the character before `position` begins, in valid text.
size_t Previous(std::string_view text, size_t position);
void Append(std::string& text, char32_t code);
size_t Length(std::string_view text);
std::string ToUpper(std::string_view text);
bool IsControl(char32_t code);

} // namespace Utf8
