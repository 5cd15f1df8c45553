/*
 * Supplies advances, glyph images and icon pictures, loading each face when it is first needed.
 * Image looks in its cache and otherwise has the glyph drawn as a distance field, which Store
 * packs into the atlas from left to right on shelves stacked upwards. When no shelf is left,
 * MakeRoom empties atlas and cache together and raises the generation, and holders of older Uv
 * rectangles must ask again.
 */
#include "engine/ui/text/Fonts.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

constexpr int AtlasSide = 1024;
constexpr int GlyphPixelsPerEm = 48;
constexpr int GlyphGap = 1;
// White even where transparent, so that filtering at a glyph's edge does not mix in a dark colour.
constexpr Color32 ClearWhite{255, 255, 255, 0};

const FontFace& Loaded(std::optional<FontFace>& face, const char* pattern) {
    if (!face) face.emplace(pattern);
    return *face;
}

void Stamp(Texture2D& target, const GlyphBitmap& bitmap, int left, int top) {
    // Bitmap rows run downwards and texture rows upwards. With a top of 30 and 10 rows, row 0
    // lands on y 29 and the last on y 20.
    for (int row = 0; row < bitmap.Height; ++row)
        for (int x = 0; x < bitmap.Width; ++x)
            target.SetPixel(left + x, top - 1 - row, {255, 255, 255, bitmap.Pixels[size_t(row * bitmap.Width + x)]});
}

} // namespace

std::pair<const FontFace*, unsigned> Fonts::Find(char32_t code, bool bold) {
    const FontFace& face = bold ? Loaded(_bold, "Inter:bold") : Loaded(_regular, "Inter:medium");
    if (const unsigned glyph = face.GlyphOf(code)) return {&face, glyph};
    const FontFace& fallback = Loaded(_fallback, "sans-serif");
    return {&fallback, fallback.GlyphOf(code)};
}

float Fonts::Advance(char32_t code, bool bold) {
    const auto [face, glyph] = Find(code, bold);
    return face->Advance(glyph);
}

Fonts::GlyphImage Fonts::Image(char32_t code, bool bold) {
    // The lowest bit holds the weight: 'A' is 130 in regular and 131 in bold.
    const uint64_t key = uint64_t(code) << 1 | bold;
    if (const auto found = _images.find(key); found != _images.end()) return found->second;
    const auto [face, glyph] = Find(code, bold);
    // Store may clear `_images`, so the new entry is added only afterwards.
    const GlyphImage image = Store(face->DistanceField(glyph, GlyphPixelsPerEm, Spread));
    return _images[key] = image;
}

const std::shared_ptr<Texture2D>& Fonts::Atlas() {
    if (!_atlas) _atlas = std::make_shared<Texture2D>(AtlasSide, AtlasSide, ClearWhite);
    return _atlas;
}

Fonts::GlyphImage Fonts::Store(const GlyphBitmap& bitmap) {
    if (bitmap.Pixels.empty()) return {};
    MakeRoom(bitmap.Width, bitmap.Height);
    Stamp(*Atlas(), bitmap, _shelfX, _shelfY + bitmap.Height);
    const Vec2 size{float(bitmap.Width), float(bitmap.Height)};
    // The bitmap's lower left corner: with Top 40 and Height 52 it lies 12 pixels below the
    // baseline, which is -0.25 em.
    const Vec2 fromPen{float(bitmap.Left), float(bitmap.Top - bitmap.Height)};
    const Vec2 inAtlas{float(_shelfX), float(_shelfY)};
    _shelfX += bitmap.Width + GlyphGap;
    _shelfHeight = Math::Max(_shelfHeight, bitmap.Height + GlyphGap);
    return {Rect::FromMinMax(fromPen / GlyphPixelsPerEm, (fromPen + size) / GlyphPixelsPerEm),
            Rect::FromMinMax(inAtlas / AtlasSide, (inAtlas + size) / AtlasSide)};
}

void Fonts::MakeRoom(int width, int height) {
    // At 1000, a glyph 40 wide would reach 1040, so it starts the next shelf.
    if (_shelfX + width > AtlasSide) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (_shelfY + height <= AtlasSide) return;
    std::ranges::fill(Atlas()->EditPixels(), ClearWhite);
    _images.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}

std::shared_ptr<Texture2D> Fonts::RenderIcon(std::string_view name, int pixels) {
    const FontFace& face = Loaded(_icons, "Material Icons");
    const std::optional<unsigned> glyph = face.LigatureOf(name);
    if (!glyph) return nullptr;
    const GlyphBitmap bitmap = face.Coverage(*glyph, pixels);
    auto picture = std::make_shared<Texture2D>(pixels, pixels, ClearWhite);
    picture->Mipmaps = true;
    // Placed by its bearings, with the pen at the picture's lower left corner.
    Stamp(*picture, bitmap, bitmap.Left, bitmap.Top);
    return picture;
}
