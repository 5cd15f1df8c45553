#pragma once

#include "engine/render/Renderer.h"

class Sprite;

/// Draws a sprite in its object's xy plane, unlit and from both sides.
class SpriteRenderer : public Renderer {
    DECLARE_TYPE(SpriteRenderer, Renderer)

public:
    SpriteRenderer() { CastShadows = false; }

    std::shared_ptr<::Sprite> Sprite;
    ::Color Color = ::Color::White;

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override;
    void OnCreate() override;

private:
    std::shared_ptr<Mesh> _mesh;
};
