#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

class Dropdown;
class EventSystem;
class InputField;
class ScrollView;
class Slider;
class Toggle;

/// The parts that every screen is made of. A canvas is at least 1280 by 720 units, and wider on a wide screen.
/// Every `Add` makes a child of `parent`'s object, on its layer; `parent` is any component of that object.
namespace UiKit {

namespace Colors {
inline constexpr Color Accent = Color::Hex(0xFFB020), OnAccent = Color::Hex(0x1A1408);
inline constexpr Color Panel = Color::Hex(0x141922, 0.92f); ///< Windows.
inline constexpr Color Glass = Color::Hex(0x141922, 0.72f); ///< Controls that float over the scene.
inline constexpr Color Surface = Color::Hex(0x2B3442);      ///< Controls and cells on a panel.
inline constexpr Color Well = Color::Hex(0x0B0E14, 0.85f);  ///< Fields and tracks.
inline constexpr Color Backdrop = Color::Hex(0x0F131A);     ///< Whole screens.
inline constexpr Color Shade = Color::Hex(0x05070A, 0.55f); ///< Behind a popup.
inline constexpr Color Ink = Color::Hex(0xF3F5F8), Muted = Color::Hex(0x9AA6B6);
inline constexpr Color Danger = Color::Hex(0xE5484D), Success = Color::Hex(0x3DBE6C);
} // namespace Colors

inline constexpr float TitleSize = 34.f, BodySize = 24.f, SmallSize = 19.f;
inline constexpr float TouchSize = 72.f; ///< The side of a finger-sized target.
inline constexpr float Margin = 24.f, Gap = 12.f, PanelRadius = 20.f, ControlRadius = 14.f;

/// Where a rectangle lies in its parent. By default it covers it.
struct Place {
    Vec2 AnchorMin{0.f, 0.f}, AnchorMax{1.f, 1.f}, Pivot{0.5f, 0.5f}, Position, SizeDelta;
};
inline constexpr Vec2 TopLeft{0.f, 1.f}, Top{0.5f, 1.f}, TopRight{1.f, 1.f}, Left{0.f, 0.5f}, Center{0.5f, 0.5f},
    Right{1.f, 0.5f}, BottomLeft{0.f, 0.f}, Bottom{0.5f, 0.f}, BottomRight{1.f, 0.f};

/// Its own `anchor` point lies `offset` (x right, y up) from the parent's: `At(TopRight, {-24, -24}, {72, 72})`.
constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
/// Centred; also for the children of a layout.
constexpr Place Sized(float width, float height) { return At(Center, {}, {width, height}); }
/// Covers the parent but for these insets.
constexpr Place Fill(float left, float right, float top, float bottom) {
    return {{0.f, 0.f}, {1.f, 1.f}, Center, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place Fill(float inset = 0.f) { return Fill(inset, inset, inset, inset); }
/// As wide as the parent less `inset` on each side, and `offset` away from its top or bottom edge.
constexpr Place TopStrip(float height, float offset = 0.f, float inset = 0.f) {
    return {TopLeft, TopRight, Top, {0.f, -offset}, {-2.f * inset, height}};
}
constexpr Place BottomStrip(float height, float offset = 0.f, float inset = 0.f) {
    return {BottomLeft, BottomRight, Bottom, {0.f, offset}, {-2.f * inset, height}};
}
RectTransform& Put(Component& target, const Place& place);

// Sprites: white, to be coloured by their image.
/// For a sliced image.
std::shared_ptr<Sprite> RoundedSprite(float radius);
std::shared_ptr<Sprite> RoundedFrameSprite(float radius, float thickness);
std::shared_ptr<Sprite> CircleSprite();
/// `thickness` is a share of the radius.
std::shared_ptr<Sprite> RingSprite(float thickness);
/// By its name in the icon font, such as "settings" or "directions_car". An unknown name throws.
std::shared_ptr<Sprite> IconSprite(std::string_view icon);

// Roots.
/// A scaled overlay canvas with a raycaster, on the UI layer.
Canvas& AddCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
/// The same on an object that has a rectangle, such as a template's root.
Canvas& MakeCanvas(SceneObject& object, int sortingOrder = 0);
/// With its input module. Keys do not work the selected control, since they drive the car.
EventSystem& AddEventSystem();
/// Registers a template whose root has a rectangle, on the UI layer.
void RegisterTemplate(std::string path, std::function<void(RectTransform& root)> builder);

// Plain parts. Panels and shades stop pointers; the others let them through.
RectTransform& AddRect(Component& parent, std::string name, const Place& place = {});
Image& AddPanel(Component& parent, std::string name, const Place& place, Color color = Colors::Panel,
                float radius = PanelRadius);
/// The same look on an object that exists. A radius of 0 gives a plain rectangle.
Image& MakePanel(Component& target, Color color = Colors::Panel, float radius = PanelRadius);
/// Covers the parent. A clear one is an invisible area for touches.
Image& AddShade(Component& parent, std::string name = "Shade", Color color = Colors::Shade);
/// A rounded line around the parent, to show that it is selected.
Image& AddFrame(Component& parent, std::string name, Color color = Colors::Accent, float radius = ControlRadius);
/// Keeps the sprite's proportions.
Image& AddImage(Component& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place,
                Color color = Color::White);
Image& AddIcon(Component& parent, std::string_view icon, const Place& place, Color color = Colors::Ink);

struct LabelStyle {
    float Size = BodySize;
    Alignment Align = Alignment::MiddleCenter;
    ::Color Color = Colors::Ink;
    bool Bold = false;
    TextOverflow Overflow = TextOverflow::Spill;
};
Text& AddLabel(Component& parent, std::string name, std::string text, const Place& place = {},
               const LabelStyle& style = {});

// Controls.
enum class ButtonStyle { Normal, Primary, Danger, Glass };
/// What a button or toggle shows: a child "Label", a child "Icon", or both side by side.
struct Face {
    std::string Label;
    std::string Icon;
    ButtonStyle Style = ButtonStyle::Normal;
};
/// Gives the object of any control a background, which becomes its target graphic, and a face.
void Dress(Selectable& control, const Face& face);
/// `T` may be any subclass of `Button`: `AddButton(row, "Save", {"Save", "save", ButtonStyle::Primary}, Sized(200,
/// 72))`.
template <class T = Button> T& AddButton(Component& parent, std::string name, const Face& face, const Place& place) {
    T& button = AddRect(parent, std::move(name), place).Object().AddComponent<T>();
    Dress(button, face);
    return button;
}
/// Looks like a button, and has an accent frame while it is on.
Toggle& AddToggle(Component& parent, std::string name, const Face& face, const Place& place);
Slider& AddSlider(Component& parent, std::string name, const Place& place);
InputField& AddInputField(Component& parent, std::string name, std::string placeholder, const Place& place);
Dropdown& AddDropdown(Component& parent, std::string name, std::vector<std::string> options, const Place& place);
/// Its `Content` hangs from the top (or the left); give that a layout that fits its height (or width).
ScrollView& AddScrollView(Component& parent, std::string name, const Place& place, bool vertical = true);

// Layouts, added to the target's own object.
LinearLayout& MakeRow(Component& target, float spacing = Gap, Alignment alignment = Alignment::MiddleLeft);
/// Its children take its width.
LinearLayout& MakeColumn(Component& target, float spacing = Gap, Alignment alignment = Alignment::UpperCenter);
GridLayout& MakeGrid(Component& target, Vec2 cellSize, float spacing = Gap);

} // namespace UiKit
