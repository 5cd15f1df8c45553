#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Asset.h"

struct GpuTexture;
class RenderTexture;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

/// An image that a material can sample: four bytes a pixel, rows from the bottom. It reaches the graphics card only
/// when it is first drawn, so textures cost no graphics context in a run that draws nothing.
class Texture : public Asset {
public:
    static constexpr int MaxSize = 8192;

    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;

    int Width() const { return _width; }
    int Height() const { return _height; }

protected:
    /// Each side is clamped to 1..MaxSize.
    Texture(int width, int height);
    void OnDestroy() override;

    int _width, _height;

private:
    friend class GpuTextures;
    mutable std::shared_ptr<GpuTexture> _gpu;
};

/// A texture whose pixels are readable and writable. Changes show the next time it is drawn.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Color32 fill = {});
    /// Missing pixels are clear.
    Texture2D(int width, int height, std::vector<Color32> pixels);

    /// One white pixel, shared.
    static std::shared_ptr<Texture2D> White();

    bool Mipmaps = false; ///< For textures that are seen from afar.

    const std::vector<Color32>& Pixels() const { return _pixels; }
    /// Marks the texture as changed.
    std::span<Color32> EditPixels();
    /// Coordinates outside are clamped.
    Color32 GetPixel(int x, int y) const;
    /// Coordinates outside are ignored.
    void SetPixel(int x, int y, Color32 color);
    /// Replaces size and content.
    void SetPixels(int width, int height, std::vector<Color32> pixels);
    uint32_t Version() const { return _version; }

protected:
    void OnDestroy() override;

private:
    std::vector<Color32> _pixels;
    uint32_t _version = 1;
};

/// A texture that cameras and command buffers draw into.
class RenderTexture : public Texture {
public:
    /// Any `depthBits` above 0 gives a depth buffer.
    RenderTexture(int width, int height, int depthBits = 24, int samples = 1);

    int DepthBits() const { return _depthBits; }
    int Samples() const { return _samples; }
    /// The exact bytes that were drawn.
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    int _depthBits, _samples;
};
