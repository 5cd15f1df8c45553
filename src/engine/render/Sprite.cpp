/*
 * Converts a pixel rectangle of a texture into texture coordinates and into a quad in units.
 */
#include "engine/render/Sprite.h"

Sprite::Sprite(std::shared_ptr<::Texture> texture, Vec4 border) : Texture(std::move(texture)), Border(border) {
    if (Texture) Rect = {0.f, 0.f, float(Texture->Width()), float(Texture->Height())};
}

Sprite::Sprite(std::shared_ptr<::Texture> texture, ::Rect rect, Vec2 pivot, float pixelsPerUnit)
    : Texture(std::move(texture)), Rect(rect), Pivot(pivot), PixelsPerUnit(pixelsPerUnit) {}

Rect Sprite::Uv() const {
    if (!Texture) return {0.f, 0.f, 1.f, 1.f};
    const float width = float(Texture->Width()), height = float(Texture->Height());
    return {Rect.x / width, Rect.y / height, Rect.Width / width, Rect.Height / height};
}

Bounds Sprite::Bounds() const {
    const Vec2 size = Rect.Size() / PixelsPerUnit;
    // A rectangle of 200 by 100 pixels at 100 per unit measures 2 by 1; with the pivot at (0, 0)
    // its centre lies at (1, 0.5).
    return ::Bounds::FromSize(Vec3(Scale(Vec2{0.5f, 0.5f} - Pivot, size)), Vec3(size));
}
