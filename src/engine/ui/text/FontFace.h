#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// One byte a pixel, rows from the top.
struct GlyphBitmap {
    int Width = 0, Height = 0;
    int Left = 0, Top = 0; ///< Pixels from the pen.
    std::vector<uint8_t> Pixels;
};

/// An installed font. Glyph 0 is the box that stands for a missing character.
class FontFace {
public:
    /// By a fontconfig pattern such as "Inter:bold". Throws when nothing can be loaded.
    explicit FontFace(const std::string& pattern);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    unsigned GlyphOf(char32_t code) const;
    /// The glyph that replaces a whole word, which is how an icon font names its icons.
    std::optional<unsigned> LigatureOf(std::string_view word) const;
    /// In ems.
    float Advance(unsigned glyph) const;
    GlyphBitmap Coverage(unsigned glyph, int pixelsPerEm) const;
    /// 128 on the outline, 255 at `spread` pixels inside it and 0 as far outside.
    GlyphBitmap DistanceField(unsigned glyph, int pixelsPerEm, int spread) const;

private:
    bool Rasterize(unsigned glyph, int pixelsPerEm) const;
    GlyphBitmap TakeBitmap() const;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};
