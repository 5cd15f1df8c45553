#pragma once

#include "engine/render/gl/GpuDevice.h"

/// Where a camera or the overlay draws, and how it looks at things.
struct RenderView {
    std::shared_ptr<RenderTexture> Target;
    Rect Viewport;
    Mat4 View, Projection;
    const Camera* Eye = nullptr; ///< Null outside a camera, where renderers cannot be drawn.

    /// The whole target, in a space of its pixels.
    static RenderView Pixels(std::shared_ptr<RenderTexture> target);
    void Activate(GpuDevice& device) const;
};

/// Replays command buffers, and keeps their temporary targets from frame to frame.
class CommandPlayer {
public:
    CommandPlayer(GpuDevice& device, PropertyBlock& globals) : _device(device), _globals(globals) {}

    /// Leaves the view active.
    void Play(const CommandBuffer& buffer, const RenderView& view);
    /// Frees the temporary targets that nobody has asked for since the last call.
    void DropIdleTargets();

private:
    struct Temporary {
        std::shared_ptr<RenderTexture> Target;
        PropertyId Name; ///< Empty while it is free.
        bool Used = true;
    };

    void Run(const RenderCommands::Clear& command);
    void Run(const RenderCommands::DrawMesh& command);
    void Run(const RenderCommands::DrawRenderer& command);
    void Run(const RenderCommands::SetTarget& command);
    void Run(const RenderCommands::SetViewport& command);
    void Run(const RenderCommands::SetScissor& command);
    void Run(const RenderCommands::GetTemporary& command);
    void Run(const RenderCommands::ReleaseTemporary& command);
    void Run(const RenderCommands::Blit& command);
    void Run(const RenderCommands::SetGlobal& command);
    std::shared_ptr<Texture> Resolve(const RenderTargetId& id) const;

    GpuDevice& _device;
    PropertyBlock& _globals;
    const RenderView* _view = nullptr;
    std::optional<Rect> _scissor;
    std::vector<Temporary> _temporaries;
    std::shared_ptr<Material> _copy = Material::Create("Engine/Copy");
};
