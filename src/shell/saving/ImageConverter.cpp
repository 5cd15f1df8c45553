/*
 * Makes sprites for the menu from pictures stored as text, undoing Base64 first and PNG second. If
 * either step fails, the result is null and the caller gets no reason.
 */
#include "shell/saving/ImageConverter.h"

#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "shell/saving/Base64.h"

namespace ImageConverter {

std::shared_ptr<Sprite> TextureStringToSprite(std::string_view base64) {
    const auto bytes = Base64::Decode(base64);
    std::string reason;
    const auto picture = bytes ? Png::Decode(*bytes, &reason) : nullptr;
    return picture ? TextureToSprite(picture) : nullptr;
}

std::shared_ptr<Sprite> TextureToSprite(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(std::move(texture));
}

} // namespace ImageConverter
