/*
 * Sets a text in lines and places its glyphs. Update splits the parsed text into measured
 * paragraphs, wraps or shortens them as the style asks, and passes each line to AddLine, which
 * stacks it below the earlier ones. AlignLines comes last because it needs the width of the widest
 * line.
 */
#include "engine/ui/text/TextLayout.h"

#include <span>

#include "engine/ui/UiWorld.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

namespace {

// In ems. With these, capitals stand in the middle of their line.
constexpr float Ascent = 0.97f, Descent = 0.24f;

using GlyphSpan = std::span<const PlacedGlyph>;

size_t CountFitting(GlyphSpan glyphs, float room) {
    size_t count = 0;
    while (count < glyphs.size() && (room -= glyphs[count].Advance) >= 0.f) ++count;
    return count;
}

/// Breaks at the last blank that fits, or in the middle of a word that is longer than the line.
size_t WrappedLength(GlyphSpan glyphs, float room) {
    const size_t fitting = CountFitting(glyphs, room);
    if (fitting == glyphs.size()) return fitting;
    // The search starts at the first glyph that does not fit, because a blank there is dropped at
    // the break anyway. In "ab cd" with room for four glyphs it goes back from 'd' to the blank at
    // 2.
    for (size_t blank = fitting; blank > 0; --blank)
        if (glyphs[blank].Code == ' ') return blank;
    // At least one glyph is taken, or the loop in Update would never end in a box narrower than a
    // glyph.
    return Math::Max<size_t>(fitting, 1);
}

std::vector<PlacedGlyph> Shortened(GlyphSpan glyphs, float room) {
    if (CountFitting(glyphs, room) == glyphs.size()) return {glyphs.begin(), glyphs.end()};
    // An empty line has already returned above, so there is a first glyph to take the style from.
    PlacedGlyph dots = glyphs.front();
    dots.Code = U'…';
    dots.Advance = Fonts::Get().Advance(dots.Code, dots.Bold) * dots.Size;
    std::vector<PlacedGlyph> line(glyphs.begin(), glyphs.begin() + CountFitting(glyphs, room - dots.Advance));
    line.push_back(dots);
    return line;
}

std::vector<std::vector<PlacedGlyph>> MeasuredParagraphs(std::string_view text, const TextStyle& style) {
    // Starting with one paragraph gives an empty text one line, and so a height.
    std::vector<std::vector<PlacedGlyph>> paragraphs(1);
    for (PlacedGlyph glyph : ParseRichText(text, style)) {
        if (glyph.Code == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (Utf8::IsControl(glyph.Code)) glyph.Code = ' ';
        glyph.Advance = Fonts::Get().Advance(glyph.Code, glyph.Bold) * glyph.Size;
        paragraphs.back().push_back(glyph);
    }
    return paragraphs;
}

} // namespace

bool TextLayout::Update(const std::string& text, const TextStyle& style) {
    if (_style == style && _text == text) return false;
    ++UiWorld::Get().TextsShaped;
    _text = text;
    // Stored before any line is added, since AddLine and AlignLines read it.
    _style = style;
    _glyphs.clear();
    _lines.clear();
    _size = {};

    for (const std::vector<PlacedGlyph>& paragraph : MeasuredParagraphs(text, style)) {
        if (style.Overflow != TextOverflow::Wrap) {
            AddLine(style.Overflow == TextOverflow::Ellipsis ? Shortened(paragraph, style.MaxWidth) : paragraph);
            continue;
        }
        GlyphSpan rest = paragraph;
        do {
            const size_t length = WrappedLength(rest, style.MaxWidth);
            AddLine({rest.begin(), rest.begin() + length});
            // Skips the one blank at which the line was broken.
            rest = rest.subspan(length + (length < rest.size() && rest[length].Code == ' '));
        } while (!rest.empty());
    }
    AlignLines();
    return true;
}

void TextLayout::AddLine(std::vector<PlacedGlyph> line) {
    // An empty line has no glyph to measure, so it takes the style's size.
    float size = line.empty() ? _style->Size : 0.f;
    for (const PlacedGlyph& glyph : line) size = Math::Max(size, glyph.Size);
    // y falls from the top of the block. At size 24 a line is 29.04 high, so the baselines are at
    // -23.28 and -52.32.
    Vec2 pen{0.f, -_size.y - Ascent * size};
    for (PlacedGlyph& glyph : line) {
        glyph.Pen = pen;
        pen.x += glyph.Advance;
    }
    _lines.push_back({_glyphs.size(), _glyphs.size() + line.size(), pen.x});
    _glyphs.insert(_glyphs.end(), line.begin(), line.end());
    _size = {Math::Max(_size.x, pen.x), _size.y + (Ascent + Descent) * size};
}

void TextLayout::AlignLines() {
    // In a block 100 wide, a line of 60 with LineAlign 0.5 moves right by 20.
    for (const Line& line : _lines)
        for (size_t i = line.First; i < line.End; ++i) _glyphs[i].Pen.x += (_size.x - line.Width) * _style->LineAlign;
}
