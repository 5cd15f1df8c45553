#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLayout.h"

struct Padding {
    float Left = 0.f, Right = 0.f, Top = 0.f, Bottom = 0.f;

    static constexpr Padding All(float units) { return {units, units, units, units}; }
};

/// Arranges its active children, before drawing and before a raycast, and only when they or its own size have changed.
class LayoutGroup : public Component {
    DECLARE_TYPE(LayoutGroup, Component)

public:
    ::Padding Padding;
    Alignment ChildAlignment = Alignment::UpperLeft;
    bool FitWidth = false; ///< Sizes its own rectangle around the children.
    bool FitHeight = false;

    /// Arranges every group on and below the root now.
    static void ForceRebuild(Transform& root);
    /// True when something had changed.
    bool ArrangeIfChanged();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Gives each child a rectangle, measured from the top left of the block with y downwards; returns the block's
    /// size.
    virtual Vec2 Plan(Vec2 room, const std::vector<RectTransform*>& children, std::vector<Rect>& places) const = 0;

private:
    struct Seen {
        TrackedId Id;
        Vec2 Size;

        bool operator==(const Seen&) const = default;
    };

    std::vector<RectTransform*> ArrangedChildren() const;
    bool HasChanged() const;
    void Arrange();

    std::vector<Seen> _seen; ///< Itself and its active children, as they were left.
};

/// A row or a column. Children keep their own size, unless they are stretched or flexible.
class LinearLayout : public LayoutGroup {
    DECLARE_TYPE(LinearLayout, LayoutGroup)

public:
    bool Vertical = false;
    float Spacing = 0.f;
    bool StretchAcross = false; ///< Children take the column's width or the row's height.

protected:
    Vec2 Plan(Vec2 room, const std::vector<RectTransform*>& children, std::vector<Rect>& places) const override;
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
    DECLARE_TYPE(GridLayout, LayoutGroup)

public:
    Vec2 CellSize{100.f, 100.f};
    Vec2 Spacing;
    int Columns = 0; ///< 0 for as many as fit.

protected:
    Vec2 Plan(Vec2 room, const std::vector<RectTransform*>& children, std::vector<Rect>& places) const override;
};

/// How the group above treats this child.
class LayoutElement : public Component {
    DECLARE_TYPE(LayoutElement, Component)

public:
    bool IgnoreLayout = false;
    float Flexible = 0.f; ///< Above 0, its share of the room that the other children leave in a row or column.
};
