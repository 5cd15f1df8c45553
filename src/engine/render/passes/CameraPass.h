#pragma once

#include "engine/render/Camera.h"
#include "engine/render/passes/OutlinePass.h"
#include "engine/render/passes/SceneLighting.h"
#include "engine/render/passes/ShadowPass.h"

class RenderWorld;

/// One camera's frame: shadows, opaque things, the sky, transparent things and outlines, with its command buffers
/// in between.
class CameraPass {
public:
    CameraPass(RenderWorld& world, GpuDevice& device, CommandPlayer& player)
        : _world(world), _device(device), _player(player) {}

    void Draw(const Camera& camera, std::shared_ptr<RenderTexture> target);

private:
    void Collect(const Camera& camera, const SceneLighting& lighting);
    /// `item` holds what the renderer's slots have in common.
    void AddSlots(const Renderer& renderer, DrawItem item, bool seen, bool casts);
    void ClearTarget(const Camera& camera);
    void DrawSky(const RenderView& view);
    void Play(const RenderView& view, std::initializer_list<CameraEvent> events);

    RenderWorld& _world;
    GpuDevice& _device;
    CommandPlayer& _player;
    ShadowPass _shadows;
    OutlinePass _outlines;
    DrawList _opaque, _transparent;
    bool _anyReceiver = false; ///< Whether anything in view shows shadows.
    std::shared_ptr<Material> _sky = Material::Create("Engine/Sky");
};
