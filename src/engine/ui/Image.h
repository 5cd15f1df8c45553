#pragma once

#include "engine/ui/Graphic.h"

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite, or without one a plain rectangle. A sliced sprite's border is 100 / PixelsPerUnit units per pixel.
class Image : public Graphic {
    DECLARE_TYPE(Image, Graphic)

public:
    std::shared_ptr<::Sprite> Sprite;
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    ::FillMethod FillMethod = ::FillMethod::Horizontal;
    float FillAmount = 1.f;     ///< 0..1, from the left, from the bottom, or from the start angle.
    float FillStartAngle = 0.f; ///< Degrees, clockwise from the top.
    bool FillReversed = false;  ///< From the right, from the top, or counter-clockwise.

    void Draw(QuadBatch& batch) override;

private:
    void DrawSliced(QuadBatch& batch, Rect area, Rect uv) const;
    void DrawStraightFill(QuadBatch& batch, Rect area, Rect uv) const;
    void DrawRadialFill(QuadBatch& batch, Rect area, Rect uv) const;
};
