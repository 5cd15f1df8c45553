#pragma once

class Texture2D;

namespace Quorvex::Vircom::TextureScale {

/// Both resize the texture in place, and throw for a size below 1.
void Bilinear(Texture2D& texture, int newWidth, int newHeight);
void Point(Texture2D& texture, int newWidth, int newHeight);

} // namespace Quorvex::Vircom::TextureScale
