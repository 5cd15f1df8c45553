#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

class Material;
class QuadBatch;

/// Something that a canvas draws in its object's rectangle, and that pointers can hit, also while it is clear.
class Graphic : public Component {
    DECLARE_TYPE(Graphic, Component)

public:
    ::Color Color = ::Color::White;
    ::Color Tint = ::Color::White; ///< A control's state shows through this.
    bool RaycastTarget = true;
    std::shared_ptr<Material> CustomMaterial; ///< Null for the standard one.

    RectTransform& GetRect() const { return RectTransform::Of(*this); }
    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    /// Adds its quads, in its own space.
    virtual void Draw(QuadBatch& batch) = 0;
};
