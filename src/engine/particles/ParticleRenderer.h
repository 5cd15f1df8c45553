#pragma once

#include "engine/render/Renderer.h"

class ParticleEmitter;

/// Draws the particles of the emitter on its object, as one mesh of squares that face the camera.
class ParticleRenderer : public Renderer {
    DECLARE_TYPE(ParticleRenderer, Renderer)

public:
    ParticleRenderer() { CastShadows = ReceiveShadows = false; }

    /// Above 0, a particle is a streak as long as its way in this many seconds.
    float StretchSeconds = 0.f;
    /// Draws a particle higher by this share of its size, so that the ground does not cut through one that lies on it.
    float Lift = 0.f;

    const Mesh* MeshFor(const Camera& camera) override;
    ::Bounds LocalBounds() const override;
    Mat4 DrawMatrix() const override { return {}; }
    void OnCreate() override;

private:
    Mat4 SimulationToWorld() const;

    Ref<ParticleEmitter> _emitter;
    std::shared_ptr<Mesh> _mesh;
};
