#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The standard alphabet, with padding and without line breaks.
namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);
/// Skips white space; nothing for any other stray character.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

} // namespace Base64
