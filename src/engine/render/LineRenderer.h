#pragma once

#include "engine/render/Renderer.h"

/// Whether a ribbon turns to the camera, or lies across its transform's z axis.
enum class LineAlignment { View, TransformZ };

/// A ribbon through points. Its colours need a material that shows vertex colours, such as "Unlit/Transparent".
class LineRenderer : public Renderer {
    DECLARE_TYPE(LineRenderer, Renderer)

public:
    LineRenderer() { CastShadows = false; }

    std::vector<Vec3> Positions;
    float StartWidth = 0.1f; ///< Metres.
    float EndWidth = 0.1f;
    Color StartColor = Color::White;
    Color EndColor = Color::White;
    std::vector<Color> Colors; ///< One for each position; takes the place of the two above.
    bool UseWorldSpace = true;
    bool Loop = false;
    LineAlignment Alignment = LineAlignment::View;

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override;
    Mat4 DrawMatrix() const override { return {}; }

private:
    Vec3 WorldPoint(size_t index) const;

    std::shared_ptr<Mesh> _mesh;
};
