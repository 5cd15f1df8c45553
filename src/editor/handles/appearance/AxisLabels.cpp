/*
 * Paints the letters x, y and z into small textures from line strokes, without any image asset.
 * Each pixel takes its distance to the nearest stroke, which decides both its colour and its
 * opacity. Painting is handed to Resources::Shared as a callback under the letter's resource name.
 */
#include "editor/handles/appearance/AxisLabels.h"

#include "editor/handles/ScreenPicking.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace Quorvex::Gripworks {
namespace {

constexpr int LabelPixels = 32;
constexpr float RimRadius = 0.15f;     ///< A dark rim keeps the letter legible against the sky.
constexpr float StrokeRadius = 0.085f; ///< As a share of the texture's side, like the strokes.

struct Stroke {
    Vec2 From, To;
};

struct Letter {
    const char* Resource;
    std::vector<Stroke> Strokes;
};

// The position in this array is the axis index, so the order must stay x, y, z.
const Letter Letters[] = {
    {"Quorvex.RuntimeHandles.x", {{{.22f, .15f}, {.78f, .85f}}, {{.22f, .85f}, {.78f, .15f}}}},
    {"Quorvex.RuntimeHandles.y", {{{.22f, .85f}, {.5f, .5f}}, {{.78f, .85f}, {.5f, .5f}}, {{.5f, .5f}, {.5f, .15f}}}},
    {"Quorvex.RuntimeHandles.z",
     {{{.25f, .85f}, {.75f, .85f}}, {{.75f, .85f}, {.25f, .15f}}, {{.25f, .15f}, {.75f, .15f}}}},
};

std::shared_ptr<Texture2D> Paint(const Letter& letter) {
    auto texture = std::make_shared<Texture2D>(LabelPixels, LabelPixels);
    texture->Name = letter.Resource;
    texture->Mipmaps = true;
    for (int y = 0; y < LabelPixels; ++y) {
        for (int x = 0; x < LabelPixels; ++x) {
            // Samples the middle of the pixel, as a share of the side: column 0 lies at 0.5 / 32.
            const Vec2 point = Vec2{float(x) + 0.5f, float(y) + 0.5f} / LabelPixels;
            float distance = Math::Infinity;
            for (const auto& [from, to] : letter.Strokes)
                distance = Math::Min(distance, Distance(point, ScreenPicking::NearestOnSegment(from, to, point)));
            // Fades over one pixel and gives 0.5 right on the radius. At a distance of 0.1 the
            // stroke gets (0.085 - 0.1) * 32 + 0.5 = 0.02 and the rim 2.1, so the pixel belongs to
            // the dark rim.
            const auto coverage = [&](float radius) { return (radius - distance) * LabelPixels + 0.5f; };
            texture->SetPixel(x, y,
                              Lerp(Color::Black, Color::White, coverage(StrokeRadius)).WithAlpha(coverage(RimRadius)));
        }
    }
    return texture;
}

} // namespace

// The index goes straight into the array, so it must be 0, 1 or 2.
std::shared_ptr<Texture2D> AxisLabel(int axis) {
    const Letter& letter = Letters[axis];
    return Resources::Shared(letter.Resource, [&] { return Paint(letter); });
}

} // namespace Quorvex::Gripworks
