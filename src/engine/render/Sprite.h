#pragma once

#include "engine/render/Texture.h"

/// A rectangle of a texture.
class Sprite : public Asset {
public:
    /// The whole texture.
    explicit Sprite(std::shared_ptr<::Texture> texture, Vec4 border = {});
    Sprite(std::shared_ptr<::Texture> texture, ::Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);

    std::shared_ptr<::Texture> Texture;
    ::Rect Rect;            ///< Pixels.
    Vec2 Pivot{0.5f, 0.5f}; ///< As a share of the rectangle.
    Vec4 Border;            ///< Left, bottom, right and top pixels that slicing does not stretch.
    float PixelsPerUnit = 100.f;

    /// The rectangle in texture coordinates.
    ::Rect Uv() const;
    /// The quad around the pivot, in units.
    ::Bounds Bounds() const;
};
