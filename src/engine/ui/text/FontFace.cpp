/*
 * Loads an installed font and gives its glyph numbers, advances and bitmaps. Fontconfig turns the
 * pattern into a file, which FreeType opens. Ligatures are looked up directly in the font's GSUB
 * table, by following offsets with TableCursor. Both kinds of bitmap pass through the face's
 * single glyph slot: Rasterize fills it, and TakeBitmap must copy it before the next glyph is
 * loaded.
 */
#include "engine/ui/text/FontFace.h"

#include <map>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace {

std::string MatchFontFile(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    // Both substitutions have to come before the match, which needs a completed pattern.
    // Fontconfig returns the closest font, so the result may be of another family than the one
    // asked for.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    std::string path;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied before the match is destroyed. Without
        // a file the path stays empty, and the FontFace constructor throws.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return path;
}

// Remembers each answer, since every match loads the whole font configuration again.
const std::string& FontFile(const std::string& pattern) {
    static std::map<std::string, std::string> files;
    if (!files.contains(pattern)) files[pattern] = MatchFontFile(pattern);
    return files[pattern];
}

/// A place in an OpenType table, which is made of big-endian 16-bit numbers and offsets. Reading past its end throws.
struct TableCursor {
    const std::vector<uint8_t>* Bytes;
    size_t Start = 0;

    unsigned Word(size_t index) const { return Bytes->at(Start + 2 * index) << 8 | Bytes->at(Start + 2 * index + 1); }
    // The number read is an offset in bytes from the start of this table, not of the file. At
    // Start 10, a word of 4 leads to 14.
    TableCursor Follow(size_t index) const { return {Bytes, Start + Word(index)}; }
};

// Format 1 lists single glyphs, and the place in the list is the index. Format 2 has ranges of
// three words: first glyph, last glyph and the index of the first. In a range from 10 to 20 that
// starts at index 5, glyph 12 has index 7.
std::optional<unsigned> CoverageIndex(TableCursor coverage, unsigned glyph) {
    const bool isRanges = coverage.Word(0) == 2;
    for (unsigned i = 0; i < coverage.Word(1); ++i) {
        if (!isRanges && coverage.Word(2 + i) == glyph) return i;
        const size_t range = 2 + 3 * i;
        if (isRanges && glyph >= coverage.Word(range) && glyph <= coverage.Word(range + 1))
            return coverage.Word(range + 2) + glyph - coverage.Word(range);
    }
    return std::nullopt;
}

// The coverage table finds the first letter and so chooses the set of candidates. A candidate
// holds the resulting glyph, the count of letters including the first, and then the letters from
// the second on, which is why the comparison starts at 1. `letters` must not be empty.
std::optional<unsigned> FindLigature(TableCursor subtable, const std::vector<unsigned>& letters) {
    const std::optional<unsigned> index = CoverageIndex(subtable.Follow(1), letters.front());
    if (!index) return std::nullopt;
    const TableCursor candidates = subtable.Follow(3 + *index);
    for (unsigned i = 0; i < candidates.Word(0); ++i) {
        const TableCursor ligature = candidates.Follow(1 + i);
        bool matches = ligature.Word(1) == letters.size();
        for (size_t letter = 1; matches && letter < letters.size(); ++letter)
            matches = ligature.Word(1 + letter) == letters[letter];
        if (matches) return ligature.Word(0);
    }
    return std::nullopt;
}

} // namespace

FontFace::FontFace(const std::string& pattern) {
    if (FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, FontFile(pattern).c_str(), 0, &_face) == 0) return;
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(_library);
    throw std::runtime_error("The font \"" + pattern + "\" could not be loaded");
}

// Closing the library also closes the face.
FontFace::~FontFace() { FT_Done_FreeType(_library); }

unsigned FontFace::GlyphOf(char32_t code) const { return FT_Get_Char_Index(_face, code); }

std::optional<unsigned> FontFace::LigatureOf(std::string_view word) const {
    FT_ULong length = 0;
    // With a null buffer and a length of 0, FreeType only reports the table's size. A font without
    // the table ends here.
    if (word.empty() || FT_Load_Sfnt_Table(_face, TTAG_GSUB, 0, nullptr, &length) != 0) return std::nullopt;
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(_face, TTAG_GSUB, 0, table.data(), &length);
    std::vector<unsigned> letters;
    // Each byte counts as one character, which suits names in ASCII.
    for (char letter : word) letters.push_back(GlyphOf(char32_t(letter)));

    constexpr unsigned ligatureLookup = 4;
    // Word 4 of the GSUB header is the offset of the lookup list. In a lookup, word 0 is the type,
    // word 2 the number of subtables, and their offsets start at word 3.
    const TableCursor lookups = TableCursor{&table}.Follow(4);
    for (unsigned i = 0; i < lookups.Word(0); ++i) {
        const TableCursor lookup = lookups.Follow(1 + i);
        for (unsigned subtable = 0; lookup.Word(0) == ligatureLookup && subtable < lookup.Word(2); ++subtable)
            if (const auto glyph = FindLigature(lookup.Follow(3 + subtable), letters)) return glyph;
    }
    return std::nullopt;
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &units);
    return float(units) / float(_face->units_per_EM);
}

GlyphBitmap FontFace::Coverage(unsigned glyph, int pixelsPerEm) const {
    return Rasterize(glyph, pixelsPerEm) ? TakeBitmap() : GlyphBitmap{};
}

GlyphBitmap FontFace::DistanceField(unsigned glyph, int pixelsPerEm, int spread) const {
    // From the bitmap rather than the outline: that is faster, and copes with overlapping contours.
    FT_Property_Set(_library, "bsdf", "spread", &spread);
    const bool drawn = Rasterize(glyph, pixelsPerEm) && FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_SDF) == 0;
    return drawn ? TakeBitmap() : GlyphBitmap{};
}

bool FontFace::Rasterize(unsigned glyph, int pixelsPerEm) const {
    return FT_Set_Pixel_Sizes(_face, 0, FT_UInt(pixelsPerEm)) == 0 &&
           FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
           _face->glyph->bitmap.width > 0 && _face->glyph->bitmap.rows > 0;
}

GlyphBitmap FontFace::TakeBitmap() const {
    const FT_Bitmap& source = _face->glyph->bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), _face->glyph->bitmap_left, _face->glyph->bitmap_top};
    for (int row = 0; row < bitmap.Height; ++row) {
        // The pitch can be larger than the width. Copying row by row leaves out the padding, so
        // pixel x of a row is at row * Width + x.
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.Pixels.insert(bitmap.Pixels.end(), first, first + bitmap.Width);
    }
    return bitmap;
}
