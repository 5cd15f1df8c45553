#pragma once

#include "world/kit/UiKit.h"

namespace Code::UI {
class ScalingPopup;
}

/// A centred panel with a title and a close button, over a shade that keeps pointers from what lies behind.
struct Dialog {
    static constexpr float TitleHeight = 104.f;
    static constexpr Vec2 MessageSize{560.f, 300.f};

    Image& Shade;
    Image& Panel;
    Button& Close;

    static Dialog Add(Component& parent, std::string title, Vec2 size);
    /// The same, hidden until the popup shows it.
    static Dialog AddTo(Code::UI::ScalingPopup& popup, std::string title, Vec2 size);
    struct Note {
        Text& Message;
        Button& Ok; ///< It is to dismiss the popup.
    };
    /// A popup that tells something, with one button, "OK", hidden until the popup shows it.
    static Note AddNoteTo(Code::UI::ScalingPopup& popup, std::string title, std::string message);

    /// Text that wraps below the title, above a row of buttons.
    Text& AddMessage(std::string text) const;
};
