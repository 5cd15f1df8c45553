#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Subsystem.h"

class Environment;
class GpuDevice;
class Light;
class Outline;
class Renderer;

/// Knows everything that is enabled for drawing, and draws the frame. For engine/render only; others use `Graphics`.
class RenderWorld : public Subsystem {
public:
    static RenderWorld& Get() { return Subsystem::Get<RenderWorld>(); }
    RenderWorld();
    ~RenderWorld() override;

    // Each component enters and leaves its list as it is enabled and disabled.
    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;
    std::vector<Environment*> Environments;
    std::vector<Outline*> Outlines;
    const std::vector<Renderer*>& Renderers() const { return _renderers; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    Event<> BeforeFrame;
    Event<Camera&> BeforeCamera;
    Event<CommandBuffer&> Overlay;
    PropertyBlock Globals;
    Ref<Camera> CurrentCamera;
    bool InvertCulling = false;
    bool ShaderWarmUpWanted = false;
    FrameStatistics LastFrame;

    /// The graphics context is made by the first call.
    GpuDevice& Device();
    void DrawCamera(Camera& camera);
    void Execute(const CommandBuffer& buffer, std::shared_ptr<RenderTexture> target);
    /// Draws the cameras and the overlay, and gives the finished picture.
    const RenderTexture& DrawFrame();

    void Draw() override;

private:
    struct Pipeline;

    Pipeline& GetPipeline();
    void DrawOverlay(const std::shared_ptr<RenderTexture>& target);

    std::vector<Renderer*> _renderers;
    std::unique_ptr<Pipeline> _pipeline;
};
