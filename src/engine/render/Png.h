#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/Texture.h"

namespace Png {

enum class Channels { Rgba, Rgb };

std::vector<uint8_t> Encode(const Texture2D& image, Channels channels = Channels::Rgba);
/// Null for damaged data and for a side above `MaxSide`; the reason goes to `error`, or without one to the error log.
std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
/// Makes missing folders. False, with an error line, when the file cannot be written.
bool Save(const Texture2D& image, const std::filesystem::path& path);

inline constexpr int MaxSide = 4096;

} // namespace Png
