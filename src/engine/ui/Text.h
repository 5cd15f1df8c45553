#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

/// A label. Rich text knows <b>, <size=N>, <size=N%> and <color=#RRGGBB>, or a plain colour's name.
class Text : public Graphic {
    DECLARE_TYPE(Text, Graphic)

public:
    std::string Content; ///< UTF-8.
    float FontSize = 24.f;
    bool Bold = false;
    bool RichText = true;
    ::Alignment Alignment = ::Alignment::MiddleCenter;
    TextOverflow Overflow = TextOverflow::Spill;

    /// The content without its tags.
    std::string PlainText() const;
    /// What the text takes up; it wraps at the rectangle's present width.
    Vec2 PreferredSize() { return Layout().Size(); }
    const TextLayout& Layout();
    /// The top left of the laid-out block, in the rectangle's space.
    Vec2 BlockOrigin();

    void Draw(QuadBatch& batch) override;

private:
    TextLayout _layout;
};
