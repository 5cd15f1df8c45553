#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/text/TextLayout.h"

/// Text in the scene, on an ordinary transform. It lies in the xy plane and reads from the -z side.
class WorldText : public Renderer {
    DECLARE_TYPE(WorldText, Renderer)

public:
    WorldText();

    std::string Content;
    float FontSize = 10.f; ///< Tenths of a metre to the em.
    ::Color Color = ::Color::White;
    bool Bold = false;
    ::Alignment Alignment = ::Alignment::MiddleCenter; ///< The point of the block that lies at the origin.
    bool AlwaysOnTop = false;

    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override;
    void OnCreate() override;

private:
    struct Look {
        ::Color Color;
        Rect Block;
        int AtlasGeneration = -1;

        bool operator==(const Look&) const = default;
    };

    Rect Block() const;

    mutable TextLayout _layout;
    mutable Look _built;
    std::shared_ptr<Mesh> _mesh;
};
