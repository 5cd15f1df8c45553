/*
 * Assembles a titled panel in three steps that build on each other. Add lays the shade before the
 * panel, AddTo hands both to a popup and leaves them inactive, and AddNoteTo puts a message and a
 * single visible button on top of that. The returned structs hold references, so they must not
 * outlive the scene objects they name.
 */
#include "world/screens/Dialog.h"

#include "shell/screen/ScalingPopup.h"

using namespace UiKit;

Dialog Dialog::Add(Component& parent, std::string title, Vec2 size) {
    Image& shade = AddShade(parent);
    Image& panel = AddPanel(parent, "Panel", Sized(size.x, size.y), Colors::Panel.WithAlpha(1.f));
    AddLabel(panel, "Title", std::move(title), TopStrip(TitleHeight, 0.f, Margin + 4.f),
             {.Size = TitleSize, .Align = Alignment::MiddleLeft, .Bold = true});
    return {shade, panel, AddButton(panel, "Close", {.Icon = "close"}, At(TopRight, {-Margin, -20.f}, {64.f, 64.f}))};
}

Dialog Dialog::AddTo(Code::UI::ScalingPopup& popup, std::string title, Vec2 size) {
    const Dialog dialog = Add(popup, std::move(title), size);
    popup._bg = &dialog.Shade.GetTransform();
    popup._pan = &dialog.Panel.GetTransform();
    // Only the shade and the panel are switched off here; the popup's own object is left as it
    // was.
    dialog.Shade.Object().SetActive(false);
    dialog.Panel.Object().SetActive(false);
    return dialog;
}

Dialog::Note Dialog::AddNoteTo(Code::UI::ScalingPopup& popup, std::string title, std::string message) {
    const Dialog dialog = AddTo(popup, std::move(title), MessageSize);
    dialog.Close.Object().SetActive(false);
    Text& text = dialog.AddMessage(std::move(message));
    return {text,
            AddButton(dialog.Panel, "OK", {"OK", "", ButtonStyle::Primary}, BottomStrip(TouchSize, Margin, Margin))};
}

Text& Dialog::AddMessage(std::string text) const {
    constexpr float inset = Margin + 4.f;
    // The bottom inset clears a button of TouchSize that stands Margin above the edge, as the one
    // in AddNoteTo does.
    return AddLabel(Panel, "Message", std::move(text), Fill(inset, inset, TitleHeight, TouchSize + Margin),
                    {.Align = Alignment::UpperLeft, .Color = Colors::Muted, .Overflow = TextOverflow::Wrap});
}
