/*
 * Places child rectangles in two steps: Plan, which each kind of layout supplies, works out sizes
 * and corners within a block, and Arrange aligns that block inside the padding and applies the
 * result. Arrange then records the sizes it left behind, and HasChanged compares against them, so
 * a layout that has settled is not arranged again. Enabled groups list themselves in UiWorld.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/UiWorld.h"

DEFINE_TYPE(LayoutGroup) {
    type.Order(EngineExecutionOrder);
    FIELDS(Padding, ChildAlignment, FitWidth, FitHeight);
}
DEFINE_TYPE(LinearLayout) { FIELDS(Vertical, Spacing, StretchAcross); }
DEFINE_TYPE(GridLayout) { FIELDS(CellSize, Spacing, Columns); }
DEFINE_TYPE(LayoutElement) { FIELDS(IgnoreLayout, Flexible); }

namespace {

RectTransform* ActiveRect(Transform* child) {
    return child->Object().ActiveSelf() ? dynamic_cast<RectTransform*>(child) : nullptr;
}

float Flexibility(const RectTransform& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element ? element->Flexible : 0.f;
}

/// The aligned point with y counted downwards.
Vec2 FromTopLeft(Alignment alignment) { return {AlignmentPoint(alignment).x, 1.f - AlignmentPoint(alignment).y}; }

// Both anchors sit at the parent's top left, so the size delta is the size itself. Corner (10,
// 20), size (40, 30) and a central pivot give the position (10 + 20, -20 - 30 + 15) = (30, -35).
void Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchors(Vec2::Up, Vec2::Up);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(Vec2{topLeft.x, -topLeft.y - size.y} + Scale(size, child.Pivot()));
}

} // namespace

void LayoutGroup::ForceRebuild(Transform& root) {
    // Inner groups fit their children first; then the outer ones hand their sizes down.
    const std::vector<LayoutGroup*> groups = root.GetComponentsInChildren<LayoutGroup>();
    for (size_t i = groups.size(); i-- > 0;) groups[i]->Arrange();
    // Only groups whose own size or children were altered by the first pass are arranged a second
    // time.
    for (LayoutGroup* group : groups) group->ArrangeIfChanged();
}

bool LayoutGroup::ArrangeIfChanged() {
    if (!HasChanged()) return false;
    Arrange();
    return true;
}

void LayoutGroup::OnEnable() { UiWorld::Get().Layouts.push_back(this); }

void LayoutGroup::OnDisable() { std::erase(UiWorld::Get().Layouts, this); }

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        if (ActiveRect(child) && !(element && element->IgnoreLayout)) children.push_back(ActiveRect(child));
    }
    return children;
}

// Walks the group and its active children in the order in which Arrange recorded them, so
// reordering counts as a change too. Positions and settings such as Spacing are not recorded;
// changing those alone goes unnoticed here.
bool LayoutGroup::HasChanged() const {
    size_t next = 0;
    const auto isAsSeen = [&](const RectTransform& rect) {
        return next < _seen.size() && _seen[next++] == Seen{rect.Identity(), rect.Size()};
    };
    if (!isAsSeen(RectTransform::Of(*this))) return true;
    for (Transform* child : GetTransform().Children())
        if (const RectTransform* rect = ActiveRect(child); rect && !isAsSeen(*rect)) return true;
    // Entries left over mean that children at the end have gone or become inactive.
    return next != _seen.size();
}

void LayoutGroup::Arrange() {
    ++UiWorld::Get().LayoutsArranged;
    RectTransform& rect = RectTransform::Of(*this);
    const std::vector<RectTransform*> children = ArrangedChildren();
    const Vec2 padding{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    std::vector<Rect> places;
    const Vec2 block = Plan(rect.Size() - padding, children, places);
    if (FitWidth || FitHeight)
        rect.SetSize({FitWidth ? block.x + padding.x : rect.Size().x, FitHeight ? block.y + padding.y : rect.Size().y});

    // Taken after fitting, so a fitted axis has no slack. A 200 by 100 rectangle with padding 10
    // all round and a block of 100 by 40 leaves (80, 40); centred, the block starts at (50, 30).
    const Vec2 slack = rect.Size() - padding - block;
    const Vec2 origin = Vec2{Padding.Left, Padding.Top} + Scale(slack, FromTopLeft(ChildAlignment));
    for (size_t i = 0; i < children.size(); ++i) Place(*children[i], origin + places[i].Min(), places[i].Size());

    // Recorded after placing, or the group's own resizing would look like a change next time.
    // Children that ignore the layout are included, as in HasChanged.
    _seen = {{rect.Identity(), rect.Size()}};
    for (Transform* child : rect.Children())
        if (const RectTransform* active = ActiveRect(child)) _seen.push_back({active->Identity(), active->Size()});
}

Vec2 LinearLayout::Plan(Vec2 room, const std::vector<RectTransform*>& children, std::vector<Rect>& places) const {
    // Without children, size() - 1 below would wrap round.
    if (children.empty()) return {};
    const int along = Vertical ? 1 : 0, across = 1 - along;
    float spare = room[along] - Spacing * float(children.size() - 1), flexibility = 0.f;
    Vec2 block;
    for (const RectTransform* child : children) {
        flexibility += Flexibility(*child);
        if (Flexibility(*child) <= 0.f) spare -= child->Size()[along];
        block[across] = Math::Max(block[across], StretchAcross ? room[across] : child->Size()[across]);
    }
    for (const RectTransform* child : children) {
        Vec2 size = child->Size(), corner;
        // With room 300, Spacing 10, a fixed child of 100 and flexible ones of 1 and 3, spare is
        // 300 - 20 - 100 = 180, shared as 45 and 135. When nothing is spare they shrink to 0.
        if (Flexibility(*child) > 0.f) size[along] = Math::Max(spare, 0.f) * Flexibility(*child) / flexibility;
        if (StretchAcross) size[across] = block[across];
        corner[along] = block[along];
        corner[across] = (block[across] - size[across]) * FromTopLeft(ChildAlignment)[across];
        places.push_back({corner.x, corner.y, size.x, size.y});
        block[along] += size[along] + Spacing;
    }
    block[along] -= Spacing;
    return block;
}

Vec2 GridLayout::Plan(Vec2 room, const std::vector<RectTransform*>& children, std::vector<Rect>& places) const {
    constexpr float roundingSlack = 0.01f;
    const Vec2 step = CellSize + Spacing;
    // A row of n cells has only n - 1 gaps, hence the extra Spacing: room 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. The slack keeps 319.999 from dropping to 2.
    const int fitting = Math::FloorToInt((room.x + Spacing.x + roundingSlack) / step.x);
    const int columns = Columns > 0 ? Columns : Math::Max(1, fitting);
    Vec2 block;
    for (int i = 0; i < int(children.size()); ++i) {
        places.push_back({float(i % columns) * step.x, float(i / columns) * step.y, CellSize.x, CellSize.y});
        block = Max(block, places.back().Max());
    }
    return block;
}
