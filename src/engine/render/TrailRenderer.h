#pragma once

#include <deque>

#include "engine/render/LineRenderer.h"

/// A ribbon that its object leaves behind. "Start" is the end at the object.
class TrailRenderer : public Renderer {
    DECLARE_TYPE(TrailRenderer, Renderer)

public:
    TrailRenderer() { CastShadows = false; }

    float Lifetime = 5.f;           ///< Seconds that a point lasts.
    float MinVertexDistance = 0.1f; ///< Metres.
    float StartWidth = 0.2f;
    float EndWidth = 0.2f;
    Color StartColor = Color::White;
    Color EndColor = Color::White;
    bool Emitting = true;      ///< While false, the trail has a gap.
    bool Autodestruct = false; ///< Destroys the object once its last point has gone.
    LineAlignment Alignment = LineAlignment::View;

    void Clear();

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override { return _bounds; }
    Mat4 DrawMatrix() const override { return {}; }
    void OnLateFrame() override;

private:
    struct Point {
        Vec3 Position, Facing;
        float Age = 0.f;
        bool StartsRun = false;
    };

    void Extend();
    void UpdateBounds();

    std::deque<Point> _points;
    bool _wasEmitting = false;
    ::Bounds _bounds;
    std::shared_ptr<Mesh> _mesh;
};
