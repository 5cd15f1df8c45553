/*
 * Keeps images in main memory and counts the changes to their pixels. Constructors and SetPixels
 * clamp both sides to 1..MaxSize and fit the pixel vector to that size, so a lookup has an element
 * to return. Each way of changing pixels raises the version.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/GpuTextures.h"
#include "engine/scene/Resources.h"

namespace {
int ClampSide(int side) { return Math::Clamp(side, 1, Texture::MaxSize); }
} // namespace

Texture::Texture(int width, int height) : _width(ClampSide(width)), _height(ClampSide(height)) {}

void Texture::OnDestroy() { _gpu.reset(); }

Texture2D::Texture2D(int width, int height, Color32 fill)
    : Texture(width, height), _pixels(size_t(_width * _height), fill) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels) : Texture(width, height) {
    SetPixels(width, height, std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::White() {
    return Resources::Shared("Engine/Textures/White", [] { return std::make_shared<Texture2D>(1, 1, Color::White); });
}

std::span<Color32> Texture2D::EditPixels() {
    // Raised when the span is handed out, not when it is written, so ask for a new span for each
    // round of edits.
    ++_version;
    return _pixels;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    return _pixels[size_t(Math::Clamp(y, 0, _height - 1) * _width + Math::Clamp(x, 0, _width - 1))];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) EditPixels()[size_t(y * _width + x)] = color;
}

void Texture2D::SetPixels(int width, int height, std::vector<Color32> pixels) {
    _width = ClampSide(width);
    _height = ClampSide(height);
    _pixels = std::move(pixels);
    // Short input is padded with default pixels and surplus input is cut.
    _pixels.resize(size_t(_width * _height));
    ++_version;
}

void Texture2D::OnDestroy() {
    Texture::OnDestroy();
    // One pixel stays, so GetPixel still has index 0 to return.
    SetPixels(1, 1, {});
}

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : Texture(width, height), _depthBits(depthBits), _samples(Math::Max(samples, 1)) {}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
    // Called for its effect ahead of the read; the result is not used.
    RenderWorld::Get().Device();
    return std::make_shared<Texture2D>(_width, _height, GpuTextures::Read(*this));
}
