/*
 * Lays out a string for its rectangle and draws it. Drawing, measuring and placing all go through
 * `Layout`, which passes the present settings to the layout's update each time, so changed fields
 * need no notice.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/drawing/QuadBatch.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

DEFINE_TYPE(Text) { FIELDS(Content, FontSize, Bold, RichText, Alignment, Overflow); }

// Uses the same rich text switch as the layout; with it off, tags count as plain characters and
// stay.
std::string Text::PlainText() const {
    std::string plain;
    for (const PlacedGlyph& glyph : ParseRichText(Content, {.RichText = RichText})) Utf8::Append(plain, glyph.Code);
    return plain;
}

const TextLayout& Text::Layout() {
    // Spilling text passes zero, so the rectangle's width has no part in its layout.
    const float maxWidth = Overflow == TextOverflow::Spill ? 0.f : GetRect().Size().x;
    _layout.Update(Content, {FontSize, Bold, RichText, Overflow, maxWidth, AlignmentPoint(Alignment).x});
    return _layout;
}

Vec2 Text::BlockOrigin() {
    const Rect area = GetRect().LocalRect();
    const Vec2 size = Layout().Size();
    // A centred block of 80 by 20 in a 200 by 100 area around the origin has its bottom left at
    // (-40, -10), so its top left is (-40, 10).
    return area.Min() + Scale(area.Size() - size, AlignmentPoint(Alignment)) + Vec2::Up * size.y;
}

void Text::Draw(QuadBatch& batch) { batch.AddText(Layout(), BlockOrigin(), Color); }
