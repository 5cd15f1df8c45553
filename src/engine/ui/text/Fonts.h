#pragma once

#include <unordered_map>

#include "engine/math/Geometry.h"
#include "engine/scene/Subsystem.h"
#include "engine/ui/text/FontFace.h"

class Texture2D;

/// The type family and the icons. Glyphs are kept in one atlas as distance fields, so one image serves every size.
class Fonts : public Subsystem {
public:
    static constexpr int Spread = 6; ///< Texels that a distance field reaches from the outline.

    struct GlyphImage {
        Rect Box; ///< In ems from the pen; empty for a blank.
        Rect Uv;
    };

    static Fonts& Get() { return Subsystem::Get<Fonts>(); }

    /// In ems.
    float Advance(char32_t code, bool bold);
    /// Puts it into the atlas if need be.
    GlyphImage Image(char32_t code, bool bold);
    const std::shared_ptr<Texture2D>& Atlas();
    /// Rises when the atlas has run full and starts afresh, which voids every image.
    int AtlasGeneration() const { return _generation; }

    /// A white square picture of an icon; null for an unknown name.
    std::shared_ptr<Texture2D> RenderIcon(std::string_view name, int pixels);

private:
    /// The face that has the character, and its glyph there.
    std::pair<const FontFace*, unsigned> Find(char32_t code, bool bold);
    GlyphImage Store(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    std::optional<FontFace> _regular, _bold, _fallback, _icons;
    std::unordered_map<uint64_t, GlyphImage> _images;
    std::shared_ptr<Texture2D> _atlas;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    int _generation = 0;
};
