/*
 * Makes interface objects in code: rectangles laid out by a `Place`, with images, labels, layouts
 * and canvases added to them. Parts with a rectangle of their own go through `AddRect`, which
 * creates a child and hands it to `Put`. The `Make` functions add components to an object that
 * already exists, and `AddPanel` and `AddCanvas` first create one and then call them. Nothing is
 * remembered between calls, and each function returns the new component by reference so that
 * callers can adjust it further.
 */
#include "world/kit/UiKit.h"

#include "engine/scene/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/Raycaster.h"

namespace UiKit {

namespace {

// In canvas units, which the sprite doubles into 6 texture pixels.
constexpr float FrameThickness = 3.f;

} // namespace

RectTransform& Put(Component& target, const Place& place) {
    RectTransform& rect = RectTransform::Of(target);
    rect.SetAnchors(place.AnchorMin, place.AnchorMax);
    rect.SetPivot(place.Pivot);
    // Relative to the span of the anchors. With both anchors on one point it is the whole size,
    // while `Fill(10.f)` gives -20 on each axis, which leaves 10 free on every side.
    rect.SetSizeDelta(place.SizeDelta);
    rect.SetAnchoredPosition(place.Position);
    return rect;
}

Canvas& AddCanvas(std::string name, int sortingOrder, Transform* parent) {
    return MakeCanvas(RectTransform::Create(std::move(name), parent).Object(), sortingOrder);
}

Canvas& MakeCanvas(SceneObject& object, int sortingOrder) {
    object.SetLayer(Layers::UI);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.Mode = CanvasScaleMode::ScaleWithScreenSize;
    RectTransform::Of(scaler).SetSize(scaler.ReferenceResolution);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

EventSystem& AddEventSystem() {
    SceneObject& object = SceneObject::Create("EventSystem");
    auto& system = object.AddComponent<EventSystem>();
    system.SendNavigationEvents = false;
    object.AddComponent<InputModule>();
    return system;
}

void RegisterTemplate(std::string path, std::function<void(RectTransform& root)> builder) {
    // The wrapper holds the builder by value, so it does not depend on anything that ends with
    // this call.
    const auto build = [builder = std::move(builder)](SceneObject& root) {
        root.SetLayer(Layers::UI);
        builder(RectTransform::Of(root.GetTransform()));
    };
    // The type asks for a root with a rectangle, which the wrapper needs when it calls
    // `RectTransform::Of`.
    Resources::RegisterTemplate(std::move(path), build, &RectTransform::StaticType());
}

RectTransform& AddRect(Component& parent, std::string name, const Place& place) {
    return Put(RectTransform::Create(std::move(name), &parent.GetTransform()), place);
}

Image& AddPanel(Component& parent, std::string name, const Place& place, Color color, float radius) {
    return MakePanel(AddRect(parent, std::move(name), place), color, radius);
}

Image& MakePanel(Component& target, Color color, float radius) {
    auto& image = target.Object().AddComponent<Image>();
    image.Color = color;
    image.Type = ImageType::Sliced;
    // Without a sprite the image stays a plain rectangle, which is what `AddShade` relies on.
    if (radius > 0.f) image.Sprite = RoundedSprite(radius);
    return image;
}

Image& AddShade(Component& parent, std::string name, Color color) {
    return AddPanel(parent, std::move(name), Fill(), color, 0.f);
}

Image& AddFrame(Component& parent, std::string name, Color color, float radius) {
    Image& frame = AddImage(parent, std::move(name), RoundedFrameSprite(radius, FrameThickness), Fill(), color);
    frame.Type = ImageType::Sliced;
    // The frame covers its parent, so a layout on that parent must not count it as one more cell
    // to place.
    frame.Object().AddComponent<LayoutElement>().IgnoreLayout = true;
    return frame;
}

Image& AddImage(Component& parent, std::string name, std::shared_ptr<Sprite> sprite, const Place& place, Color color) {
    auto& image = AddRect(parent, std::move(name), place).Object().AddComponent<Image>();
    image.Sprite = std::move(sprite);
    image.Color = color;
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    return image;
}

Image& AddIcon(Component& parent, std::string_view icon, const Place& place, Color color) {
    // The sprite is found before `AddImage` runs, so an unknown name throws without leaving an
    // empty child behind.
    return AddImage(parent, "Icon", IconSprite(icon), place, color);
}

Text& AddLabel(Component& parent, std::string name, std::string text, const Place& place, const LabelStyle& style) {
    auto& label = AddRect(parent, std::move(name), place).Object().AddComponent<Text>();
    label.Content = std::move(text);
    label.FontSize = style.Size;
    label.Alignment = style.Align;
    label.Color = style.Color;
    label.Bold = style.Bold;
    label.Overflow = style.Overflow;
    label.RaycastTarget = false;
    return label;
}

LinearLayout& MakeRow(Component& target, float spacing, Alignment alignment) {
    auto& row = target.Object().AddComponent<LinearLayout>();
    row.Spacing = spacing;
    row.ChildAlignment = alignment;
    return row;
}

LinearLayout& MakeColumn(Component& target, float spacing, Alignment alignment) {
    // A column is a row with its direction turned, so changes to `MakeRow` reach both.
    LinearLayout& column = MakeRow(target, spacing, alignment);
    column.Vertical = column.StretchAcross = true;
    return column;
}

GridLayout& MakeGrid(Component& target, Vec2 cellSize, float spacing) {
    auto& grid = target.Object().AddComponent<GridLayout>();
    grid.CellSize = cellSize;
    grid.Spacing = {spacing, spacing};
    return grid;
}

} // namespace UiKit
