#pragma once

#include "engine/render/Texture.h"

/// Keeps the graphics card's copies of textures up to date. All of it needs a current context.
class GpuTextures {
public:
    static void BindForSampling(const Texture& texture, int unit);
    static void BindForDrawing(const RenderTexture& target);
    static std::vector<Color32> Read(const RenderTexture& source);
    /// Copies the colours, with their samples resolved, into a target of the same size; null is the window.
    static void CopyColor(const RenderTexture& source, const RenderTexture* target);
    /// Gives the target a depth buffer if it has none.
    static void CopyDepth(const RenderTexture& source, const RenderTexture& target);

private:
    static GpuTexture& Prepare(const Texture& texture);
};

/// A target of depths only, which shaders sample by comparison.
class ShadowMap : public RenderTexture {
public:
    explicit ShadowMap(int size) : RenderTexture(size, size, 16) {}
};
