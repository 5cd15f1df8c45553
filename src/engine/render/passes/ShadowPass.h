#pragma once

#include "engine/render/passes/DrawList.h"

class Light;
class ShadowMap;

/// The sun's shadow map: one square that follows what lies just ahead of the camera.
class ShadowPass {
public:
    /// Places the square and forgets the casters. `sun` may be null.
    void Begin(const Camera& camera, const Light* sun);
    /// Whether the bounds lie under the square, to cast or to receive; false while there are no shadows.
    bool Covers(const Bounds& bounds) const;
    void AddCaster(const Mesh& mesh, int subMesh, const Mat4& matrix);
    /// Draws the map, and writes the shadow uniforms of Prelude.glsl.
    void Draw(GpuDevice& device, PropertyBlock& globals);

private:
    bool _active = false;
    float _texelSize = 0.f; ///< Metres.
    Mat4 _view, _projection;
    Frustum _volume;
    DrawList _casters;
    std::shared_ptr<ShadowMap> _map;
    std::shared_ptr<Material> _material = Material::Create("Engine/ShadowCaster");
};
