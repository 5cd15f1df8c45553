#pragma once

#include "engine/render/Texture.h"

namespace Quorvex::Vircom::TextureExtensions {

/// A readable copy of any texture.
std::shared_ptr<Texture2D> DeCompress(const std::shared_ptr<Texture>& texture);
bool IsReadable(const std::shared_ptr<Texture>& texture);
/// Every render texture has four bytes a pixel, so there is never anything to convert.
inline std::shared_ptr<RenderTexture> ConvertToARGB32(std::shared_ptr<RenderTexture> target) { return target; }

} // namespace Quorvex::Vircom::TextureExtensions
