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
    auto texture = std::make_shared<Texture2D>(side, side);
    const auto fromMiddle = [&](int pixel) {
        return Math::Max(0.f, std::abs(float(pixel) + 0.5f - float(side) / 2.f) - float(stretch) / 2.f);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float inside = radius - Vec2{fromMiddle(x), fromMiddle(y)}.Length();
            const float depth = Math::Min(inside, thickness - inside);
            texture->SetPixel(x, y, Color::White.WithAlpha(Math::Clamp01(depth / EdgeSoftness + 0.5f)));
        }
    }
    return texture;
}

} // namespace

namespace UiKit {

std::shared_ptr<Sprite> RoundedSprite(float radius) { return RoundedFrameSprite(radius, Math::Infinity); }

std::shared_ptr<Sprite> RoundedFrameSprite(float radius, float thickness) {
    return Resources::Shared(fmt::format("UI/Sprites/Rounded {} {}", radius, thickness), [=] {
        constexpr int stretch = 4;
        const float pixels = std::ceil(radius * PixelsPerCanvasUnit), border = pixels + 1.f;
        auto sprite = std::make_shared<Sprite>(RingTexture(pixels, thickness * PixelsPerCanvasUnit, stretch),
                                               Vec4{border, border, border, border});
        sprite->PixelsPerUnit *= PixelsPerCanvasUnit;
        return sprite;
    });
}

std::shared_ptr<Sprite> CircleSprite() { return RingSprite(Math::Infinity); }

std::shared_ptr<Sprite> RingSprite(float thickness) {
    return Resources::Shared(fmt::format("UI/Sprites/Ring {}", thickness), [=] {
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
