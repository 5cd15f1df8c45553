#pragma once

#include <memory>
#include <string_view>

class Sprite;
class Texture;

namespace ImageConverter {

/// The picture takes the size that the PNG stores. Null when the text is not a PNG file in Base64.
std::shared_ptr<Sprite> TextureStringToSprite(std::string_view base64);
std::shared_ptr<Sprite> TextureToSprite(std::shared_ptr<Texture> texture);

} // namespace ImageConverter
