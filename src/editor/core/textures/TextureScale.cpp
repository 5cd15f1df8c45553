/*
 * Resizes textures by computing each new pixel from the old image, either blended from four
 * neighbours or taken from one. Both ways share Resample, which checks the size, spreads the rows
 * over threads and stores the result once all are done.
 */
#include "editor/core/textures/TextureScale.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/render/Texture.h"

namespace Quorvex::Vircom::TextureScale {

namespace {

Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

/// Fills the new image with `sample(x, y)`, a band of rows to each processor.
template <class Sampler> void Resample(Texture2D& texture, int width, int height, Sampler sample) {
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSize)
        throw std::out_of_range("the new size of a texture");
    // A separate buffer, because the samplers still read the old pixels from the texture while it
    // fills.
    std::vector<Color32> pixels(size_t(width) * size_t(height));
    const auto fillRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < width; ++x) pixels[size_t(y * width + x)] = sample(float(x), float(y));
    };
    {
        // The processor count may be reported as 0, hence the lower bound; the upper one gives
        // every band at least one row.
        const int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, height);
        const int rows = height / bands;
        // These join at the end of the block, so no thread still reads the texture when SetPixels
        // replaces its contents.
        std::vector<std::jthread> workers;
        for (int band = 0; band < bands - 1; ++band) workers.emplace_back(fillRows, band * rows, (band + 1) * rows);
        // The calling thread takes the last band and the remainder: 10 rows in 4 bands give the
        // workers 0-2, 2-4 and 4-6, and this call 6-10.
        fillRows((bands - 1) * rows, height);
    }
    texture.SetPixels(width, height, std::move(pixels));
}

} // namespace

void Bilinear(Texture2D& texture, int newWidth, int newHeight) {
    // The 1 leaves room for the right and upper neighbours: from width 4 to 8 the ratio is 0.375,
    // so x = 7 falls at 2.625, between columns 2 and 3.
    const Vec2 ratio{float(texture.Width() - 1) / float(newWidth), float(texture.Height() - 1) / float(newHeight)};
    Resample(texture, newWidth, newHeight, [&](float x, float y) {
        const Vec2 source = Scale(Vec2{x, y}, ratio);
        const int left = int(source.x), bottom = int(source.y);
        const auto alongRow = [&](int row) {
            return Mix(texture.GetPixel(left, row).ToColor(), texture.GetPixel(left + 1, row).ToColor(),
                       source.x - float(left));
        };
        return Color32(Mix(alongRow(bottom), alongRow(bottom + 1), source.y - float(bottom)));
    });
}

void Point(Texture2D& texture, int newWidth, int newHeight) {
    // From width 4 to 8 the ratio is 0.5, so x = 7 falls at 3.5 and is cut to column 3, the last.
    const Vec2 ratio{float(texture.Width()) / float(newWidth), float(texture.Height()) / float(newHeight)};
    Resample(texture, newWidth, newHeight,
             [&](float x, float y) { return texture.GetPixel(int(x * ratio.x), int(y * ratio.y)); });
}

} // namespace Quorvex::Vircom::TextureScale
