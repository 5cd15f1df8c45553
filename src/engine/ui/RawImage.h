#pragma once

#include "engine/ui/Graphic.h"

class Texture;

/// A part of any texture, such as a camera's target.
class RawImage : public Graphic {
    DECLARE_TYPE(RawImage, Graphic)

public:
    std::shared_ptr<::Texture> Texture;
    Rect UvRect{0.f, 0.f, 1.f, 1.f};

    void Draw(QuadBatch& batch) override;
};
