#pragma once

#include <span>
#include <string_view>

/// The files of assets/shaders, which the build turns into a source file.
namespace EmbeddedShaders {

std::span<const std::string_view> Sources();
std::string_view Prelude();

} // namespace EmbeddedShaders
