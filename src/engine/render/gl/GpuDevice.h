#pragma once

#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuPrograms.h"

/// A submesh with a material, at one or more places that are either all mirrored or none.
struct DrawCall {
    const Mesh* Geometry;
    int SubMesh; ///< -1 for all.
    const Material* Surface;
    std::span<const Mat4> Matrices;
    int Pass = -1; ///< -1 for all.
    const PropertyBlock* Overrides = nullptr;
    LightingFeatures Lighting;
};

/// The graphics context as the passes see it: one target at a time, and draws into it.
class GpuDevice {
public:
    /// Makes the context if there is none yet. Each draw reads the globals, and the view is written to them.
    explicit GpuDevice(PropertyBlock& globals);
    ~GpuDevice();

    FrameStatistics Statistics;
    bool InvertCulling = false;

    bool IsSoftware() const { return _software; }

    /// The viewport becomes the whole target, and the scissor is switched off.
    void SetTarget(const RenderTexture& target);
    void SetViewport(Rect pixels);
    void SetScissor(std::optional<Rect> pixels);
    void SetMatrices(const Mat4& view, const Mat4& projection);
    /// Within the viewport.
    void Clear(ClearFlags flags, Color color, float depth = 1.f);
    /// Skips whatever is missing, dead or out of range.
    void Draw(const DrawCall& call);
    /// Covers the viewport.
    void DrawFullScreen(const Material& material, int pass = -1, const PropertyBlock* overrides = nullptr);
    /// Waits until everything has been drawn.
    void Finish();

private:
    void DrawPass(const DrawCall& call, int pass);
    void ApplyScissor(std::optional<Rect> pixels);

    PropertyBlock& _globals;
    Texture2D _blank{1, 1, Color::White};
    Mesh _coveringTriangle;
    Rect _wholeTarget, _viewport;
    std::optional<Rect> _scissor;
    bool _software = false;
};
