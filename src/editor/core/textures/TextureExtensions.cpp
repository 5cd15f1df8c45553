/*
 * Produces textures whose pixels can be read, and tells which ones already are.
 */
#include "editor/core/textures/TextureExtensions.h"

#include <stdexcept>

#include "engine/render/Graphics.h"

namespace Quorvex::Vircom::TextureExtensions {

std::shared_ptr<Texture2D> DeCompress(const std::shared_ptr<Texture>& texture) {
    if (!IsAlive(texture)) throw std::invalid_argument("texture");
    // The pixels are at hand, so no drawing is needed, yet the caller still gets a separate
    // texture.
    if (const auto* readable = dynamic_cast<const Texture2D*>(texture.get()))
        return std::make_shared<Texture2D>(texture->Width(), texture->Height(), readable->Pixels());
    // Other kinds are drawn into a render texture of the same size, from which the pixels can be
    // read back.
    const auto target = std::make_shared<RenderTexture>(texture->Width(), texture->Height(), 0);
    Graphics::Blit(texture, target);
    return target->ReadPixels();
}

bool IsReadable(const std::shared_ptr<Texture>& texture) {
    return IsAlive(texture) && dynamic_cast<const Texture2D*>(texture.get());
}

} // namespace Quorvex::Vircom::TextureExtensions
