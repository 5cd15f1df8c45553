/*
 * Draws the white shapes that interface images colour, and turns icons of the icon font into
 * sprites. All the shapes come from `RingTexture`: a disc is a ring of infinite thickness, and a
 * rounded rectangle is one cut apart by a straight cross. Each sprite is requested from
 * `Resources::Shared` under a key made from the arguments, so whatever changes the picture has to
 * be part of its key.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/ui/text/Fonts.h"
#include "world/kit/UiKit.h"

namespace {

constexpr float PixelsPerCanvasUnit = 2.f;
constexpr float CircleRadius = 128.f; ///< Pixels.
constexpr int IconPixels = 96;
constexpr float EdgeSoftness = 1.6f; ///< Pixels.

/// A white ring in pixels, cut apart by a straight cross of `stretch` pixels for slicing.
std::shared_ptr<Texture2D> RingTexture(float radius, float thickness, int stretch) {
    const int side = 2 * Math::CeilToInt(radius) + stretch;
    const auto fromMiddle = [&](int pixel) {
        // Measured from the pixel's centre. Pixels within the cross count as lying on the middle:
        // with a side of 60 and a stretch of 4, pixel 0 gives 27.5 and pixels 28 to 31 give 0.
        return Math::Max(0.f, std::abs(float(pixel) + 0.5f - float(side) / 2.f) - float(stretch) / 2.f);
    };
    // The ring is mirrored across both middles, so one quarter is worked out and copied into the other three.
    std::vector<Color32> pixels(size_t(side) * size_t(side));
    const int half = (side + 1) / 2;
    for (int y = 0; y < half; ++y) {
        const float down = fromMiddle(y);
        for (int x = 0; x < half; ++x) {
            const float across = fromMiddle(x);
            const float inside = radius - std::sqrt(across * across + down * down);
            // The distance to the nearer edge, negative outside the ring. An infinite thickness
            // leaves just the outer edge.
            const float depth = Math::Min(inside, thickness - inside);
            // The alpha is 0.5 on the edge itself, and reaches 1 at 0.8 pixels inside it and 0 at
            // 0.8 outside.
            const Color32 pixel = Color::White.WithAlpha(Math::Clamp01(depth / EdgeSoftness + 0.5f));
            for (const int row : {y, side - 1 - y})
                for (const int column : {x, side - 1 - x}) pixels[size_t(row * side + column)] = pixel;
        }
    }
    return std::make_shared<Texture2D>(side, side, std::move(pixels));
}

} // namespace

namespace UiKit {

std::shared_ptr<Sprite> RoundedSprite(float radius) { return RoundedFrameSprite(radius, Math::Infinity); }

std::shared_ptr<Sprite> RoundedFrameSprite(float radius, float thickness) {
    return Resources::Shared(fmt::format("UI/Sprites/Rounded {} {}", radius, thickness), [=] {
        constexpr int stretch = 4;
        // A radius of 14 gives 28 pixels, a border of 29 and a side of 60, so 2 pixels of the
        // straight part remain to be stretched.
        const float pixels = std::ceil(radius * PixelsPerCanvasUnit), border = pixels + 1.f;
        auto sprite = std::make_shared<Sprite>(RingTexture(pixels, thickness * PixelsPerCanvasUnit, stretch),
                                               Vec4{border, border, border, border});
        // Makes up for the doubled pixels, so that corners keep their radius in canvas units.
        sprite->PixelsPerUnit *= PixelsPerCanvasUnit;
        return sprite;
    });
}

std::shared_ptr<Sprite> CircleSprite() { return RingSprite(Math::Infinity); }

std::shared_ptr<Sprite> RingSprite(float thickness) {
    return Resources::Shared(fmt::format("UI/Sprites/Ring {}", thickness), [=] {
        // The radius is 127.1 and the texture's half side 128, while the edge fades out at 127.9.
        const float radius = CircleRadius - 0.9f; // Leaves the soft edge room inside the texture.
        auto texture = RingTexture(radius, thickness * radius, 0);
        texture->Mipmaps = true;
        return std::make_shared<Sprite>(texture);
    });
}

std::shared_ptr<Sprite> IconSprite(std::string_view icon) {
    return Resources::Shared(fmt::format("UI/Icons/{}", icon), [=] {
        auto picture = Fonts::Get().RenderIcon(icon, IconPixels);
        if (!picture) throw std::invalid_argument(fmt::format("There is no icon named \"{}\"", icon));
        return std::make_shared<Sprite>(picture);
    });
}

} // namespace UiKit
