/*
 * Assembles the interactive controls from rectangles, panels, labels and icons. AddControl creates
 * the object with its component; the functions then add the visible parts beneath it and store
 * references to them in the control, which works through these. Dress gives buttons, toggles and
 * dropdowns their common look. Sizes and offsets are relative to the parent, so the nesting of the
 * parts matters.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "world/kit/UiKit.h"

namespace UiKit {

namespace {

constexpr float IconBesideLabel = 30.f, IconGap = 10.f;
constexpr float TextInset = 18.f;

Color BackgroundOf(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Primary: return Colors::Accent;
    case ButtonStyle::Danger: return Colors::Danger;
    case ButtonStyle::Glass: return Colors::Glass;
    default: return Colors::Surface;
    }
}

template <class T> T& AddControl(Component& parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).Object().AddComponent<T>();
}

RectTransform& AddDropdownList(Dropdown& dropdown) {
    constexpr float itemHeight = 56.f, padding = 6.f;
    // Stretched along the bottom edge of the dropdown and hung from its own top edge, 6 below. The
    // height is left at zero here because the column fits it to the options.
    Image& list = AddPanel(dropdown, "List", {BottomLeft, BottomRight, Top, {0.f, -padding}, {}}, Colors::Backdrop,
                           ControlRadius);
    LinearLayout& column = MakeColumn(list, padding);
    column.Padding = Padding::All(padding);
    column.FitHeight = true;
    AddButton(list, "Option", {"Option"}, Sized(0.f, itemHeight));
    // Hidden, so that a closed dropdown does not show its list.
    list.Object().SetActive(false);
    return list.GetRect();
}

} // namespace

void Dress(Selectable& control, const Face& face) {
    control.TargetGraphic = &MakePanel(control, BackgroundOf(face.Style), ControlRadius);
    if (face.Style == ButtonStyle::Glass) {
        // Glass is too dark to get any darker.
        control.Tints.Highlighted = {1.9f, 1.9f, 1.9f};
        control.Tints.Pressed = {3.6f, 3.6f, 3.6f, 1.2f};
    }
    const Color ink = face.Style == ButtonStyle::Primary ? Colors::OnAccent : Colors::Ink;
    // Without a label the icon takes the middle 56 percent of the control. With neither, as for a
    // dropdown, just the background is made.
    if (face.Label.empty()) {
        constexpr Place middle{{0.22f, 0.22f}, {0.78f, 0.78f}};
        if (!face.Icon.empty()) AddIcon(control, face.Icon, middle, ink);
        return;
    }
    const float iconRoom = face.Icon.empty() ? 0.f : IconBesideLabel + IconGap;
    Text& label = AddLabel(control, "Label", face.Label, Fill(iconRoom, 0.f, 0.f, 0.f), {.Color = ink, .Bold = true});
    if (face.Icon.empty()) return;
    // Centres icon and label as one group. With an icon the label's area starts 40 further right,
    // which shifts its middle by 20. A text 100 wide then runs from -30 to 70, and the icon,
    // centred at -55, from -70 to -40: a gap of 10, and 70 on both sides. The label has to exist
    // first, since its width is measured.
    const Vec2 offset{-(label.PreferredSize().x + IconGap) / 2.f, 0.f};
    AddIcon(control, face.Icon, At(Center, offset, Vec2::One * IconBesideLabel), ink);
}

Toggle& AddToggle(Component& parent, std::string name, const Face& face, const Place& place) {
    auto& toggle = AddControl<Toggle>(parent, std::move(name), place);
    Dress(toggle, face);
    toggle.OnGraphic = &AddFrame(toggle, "On");
    // Starts hidden, to match a toggle that is off.
    toggle.OnGraphic->SetEnabled(false);
    return toggle;
}

Slider& AddSlider(Component& parent, std::string name, const Place& place) {
    constexpr float trackHeight = 10.f, handleSize = 34.f;
    auto& slider = AddControl<Slider>(parent, std::move(name), place);
    MakePanel(slider, Color::Clear, 0.f);
    // Shorter than the slider by one handle, so that the handle stays within it at both ends. In a
    // slider 234 wide the track runs from 17 to 217, and a handle 34 wide at its left end covers 0
    // to 34.
    Image& track = AddPanel(slider, "Track", {Left, Right, Center, {}, {-handleSize, trackHeight}},
                            Colors::Surface.Shaded(1.4f), trackHeight / 2.f);
    slider.FillRect = &AddPanel(track, "Fill", {BottomLeft, TopLeft}, Colors::Accent, trackHeight / 2.f).GetRect();
    Image& handle =
        AddImage(track, "Handle", CircleSprite(), {Left, Left, Center, {}, {handleSize, handleSize}}, Colors::Ink);
    slider.HandleRect = &handle.GetRect();
    // The handle is what reacts to the pointer's state; the track keeps its colour.
    slider.TargetGraphic = &handle;
    return slider;
}

InputField& AddInputField(Component& parent, std::string name, std::string placeholder, const Place& place) {
    constexpr Vec2 caretSize{2.f, BodySize * 1.25f};
    auto& field = AddControl<InputField>(parent, std::move(name), place);
    field.TargetGraphic = &MakePanel(field, Colors::Well, ControlRadius);
    AddFrame(field, "Frame", Colors::Surface);
    RectTransform& area = AddRect(field, "Area", Fill(TextInset, TextInset, 0.f, 0.f));
    // Cuts off text that is longer than the field.
    area.Object().AddComponent<RectMask>();
    field.Label = &AddLabel(area, "Value", "", Fill(), {.Align = Alignment::MiddleLeft});
    // Typed markup is shown as it was typed.
    field.Label->RichText = false;
    field.Placeholder = &AddLabel(area, "Placeholder", std::move(placeholder), Fill(),
                                  {.Align = Alignment::MiddleLeft, .Color = Colors::Muted});
    field.Caret = &AddImage(*field.Label, "Caret", nullptr, At(Left, {}, caretSize), Colors::Accent);
    return field;
}

Dropdown& AddDropdown(Component& parent, std::string name, std::vector<std::string> options, const Place& place) {
    auto& dropdown = AddControl<Dropdown>(parent, std::move(name), place);
    Dress(dropdown, {});
    dropdown.Options = std::move(options);
    // The right inset of 48 keeps a long caption clear of the arrow, which takes up the last 40.
    dropdown.Caption = &AddLabel(dropdown, "Label", "", Fill(TextInset, TextInset + IconBesideLabel, 0.f, 0.f),
                                 {.Align = Alignment::MiddleLeft, .Overflow = TextOverflow::Ellipsis});
    AddIcon(dropdown, "expand_more", At(Right, {-IconGap, 0.f}, Vec2::One * IconBesideLabel));
    dropdown.ListTemplate = &AddDropdownList(dropdown);
    return dropdown;
}

ScrollView& AddScrollView(Component& parent, std::string name, const Place& place, bool vertical) {
    constexpr float thumbWidth = 5.f, thumbGap = 4.f;
    auto& view = AddControl<ScrollView>(parent, std::move(name), place);
    view.Vertical = vertical;
    view.Horizontal = !vertical;
    view.Viewport = &AddShade(view, "Viewport", Color::Clear).GetRect();
    view.Viewport->Object().AddComponent<RectMask>();
    // Starts with no length in the direction of scrolling, at the top or at the left edge.
    view.Content = &AddRect(*view.Viewport, "Content", vertical ? TopStrip(0.f) : Place{BottomLeft, TopLeft, Left});
    const Place thumb = vertical ? Place{BottomRight, TopRight, Left, {thumbGap, 0.f}, {thumbWidth, 0.f}}
                                 : Place{BottomLeft, BottomRight, Top, {0.f, -thumbGap}, {0.f, thumbWidth}};
    // Lies 4 outside the view's edge, so it belongs to the view itself; the viewport's mask would
    // cut it off.
    view.Thumb = &AddPanel(view, "Thumb", thumb, Colors::Muted.WithAlpha(0.5f), thumbWidth / 2.f).GetRect();
    return view;
}

} // namespace UiKit
