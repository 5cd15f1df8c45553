#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

// clang-format off
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// clang-format on

/// The point of a rectangle that things are aligned to, as shares from its bottom left.
constexpr Vec2 AlignmentPoint(Alignment alignment) {
    return {float(int(alignment) % 3) * 0.5f, 1.f - float(int(alignment) / 3) * 0.5f};
}

/// What happens to a line that is wider than its box.
enum class TextOverflow { Spill, Wrap, Ellipsis };

struct TextStyle {
    float Size = 24.f; ///< The height of an em.
    bool Bold = false;
    bool RichText = true;
    TextOverflow Overflow = TextOverflow::Spill;
    float MaxWidth = 0.f;  ///< Unless it spills.
    float LineAlign = 0.f; ///< 0 left, 1 right.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t Code = 0;
    bool Bold = false;
    float Size = 0.f;
    std::optional<::Color> Color; ///< From a colour tag.
    Vec2 Pen;                     ///< On the baseline, from the top left of the block.
    float Advance = 0.f;
    size_t Byte = 0; ///< Where it begins in the text.
};

/// A text set in lines. It is shaped again only when the text or the style has changed.
class TextLayout {
public:
    /// True when it had to be shaped.
    bool Update(const std::string& text, const TextStyle& style);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    Vec2 Size() const { return _size; }

private:
    void AddLine(std::vector<PlacedGlyph> line);
    void AlignLines();

    struct Line {
        size_t First, End;
        float Width;
    };

    std::string _text;
    std::optional<TextStyle> _style;
    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size;
};
