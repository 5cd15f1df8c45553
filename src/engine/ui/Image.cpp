#include "engine/ui/Image.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/drawing/QuadBatch.h"

DEFINE_TYPE(Image) { FIELDS(Sprite, Type, PreserveAspect, FillMethod, FillAmount, FillStartAngle, FillReversed); }

namespace {

constexpr float ReferencePixelsPerUnit = 100.f;

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.Min() + Scale(rect.Size(), share); }

Rect PartOf(const Rect& rect, Vec2 from, Vec2 to) { return Rect::FromMinMax(PointIn(rect, from), PointIn(rect, to)); }

Rect Fitted(const Rect& area, Vec2 proportions) {
    const Vec2 half = proportions * (0.5f * Math::Min(area.Width / proportions.x, area.Height / proportions.y));
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

/// Where a clock hand at this angle leaves the unit square.
Vec2 EdgeShare(float degrees) {
    const Vec2 hand{std::sin(degrees * Math::DegToRad), std::cos(degrees * Math::DegToRad)};
    return Vec2{0.5f, 0.5f} + hand * (0.5f / Math::Max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void Image::Draw(QuadBatch& batch) {
    const bool hasSprite = ::IsAlive(Sprite);
    batch.UseTexture(hasSprite ? Sprite->Texture : nullptr);
    const Rect uv = hasSprite ? Sprite->Uv() : Rect{0.f, 0.f, 1.f, 1.f};
    Rect area = GetRect().LocalRect();
    if (area.Width <= 0.f || area.Height <= 0.f) return;
    if (hasSprite && Type == ImageType::Sliced) return DrawSliced(batch, area, uv);

    if (hasSprite && PreserveAspect) area = Fitted(area, Sprite->Rect.Size());
    if (Type != ImageType::Filled) batch.AddQuad(area, uv);
    else if (FillMethod == ::FillMethod::Radial360) DrawRadialFill(batch, area, uv);
    else DrawStraightFill(batch, area, uv);
}

void Image::DrawSliced(QuadBatch& batch, Rect area, Rect uv) const {
    const Vec2 low{Sprite->Border.x, Sprite->Border.y}, high{Sprite->Border.z, Sprite->Border.w};
    // Borders that do not fit shrink evenly, so that round corners stay round.
    const float unitsPerPixel = Math::Min(ReferencePixelsPerUnit / Sprite->PixelsPerUnit,
                                          Math::Min(area.Width / (low.x + high.x), area.Height / (low.y + high.y)));
    const Vec2 uvPerPixel{uv.Width / Sprite->Rect.Width, uv.Height / Sprite->Rect.Height};
    const Vec2 cuts[] = {area.Min(), area.Min() + low * unitsPerPixel, area.Max() - high * unitsPerPixel, area.Max()};
    const Vec2 uvCuts[] = {uv.Min(), uv.Min() + Scale(low, uvPerPixel), uv.Max() - Scale(high, uvPerPixel), uv.Max()};
    const auto cell = [](const Vec2* lines, int x, int y) {
        return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) batch.AddQuad(cell(cuts, x, y), cell(uvCuts, x, y));
}

void Image::DrawStraightFill(QuadBatch& batch, Rect area, Rect uv) const {
    const int axis = FillMethod == ::FillMethod::Horizontal ? 0 : 1;
    Vec2 from = Vec2::Zero, to = Vec2::One;
    if (FillReversed) from[axis] = 1.f - Math::Clamp01(FillAmount);
    else to[axis] = Math::Clamp01(FillAmount);
    batch.AddQuad(PartOf(area, from, to), PartOf(uv, from, to));
}

void Image::DrawRadialFill(QuadBatch& batch, Rect area, Rect uv) const {
    const float sweep = 360.f * Math::Clamp01(FillAmount);
    const float start = Math::Repeat(FillReversed ? FillStartAngle - sweep : FillStartAngle, 360.f);
    // A fan whose blades end at the corners, which lie at odd multiples of 45 degrees.
    for (float from = start; from < start + sweep;) {
        const float nextCorner = (std::floor((from + 45.f) / 90.f) + 1.f) * 90.f - 45.f;
        const float to = Math::Min(nextCorner, start + sweep);
        const Vec2 a = EdgeShare(from), b = EdgeShare(to);
        batch.AddQuad({area.Center(), PointIn(area, a), PointIn(area, b), PointIn(area, b)},
                      {uv.Center(), PointIn(uv, a), PointIn(uv, b), PointIn(uv, b)});
        from = to;
    }
}
