/*
 * Stacks the word over a strip of slanted stripes, which are computed from a formula, kept under a
 * shared key and coloured by the image that shows them.
 */
#include "world/screens/Logo.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "world/kit/Materials.h"
#include "world/kit/UiKit.h"

using namespace UiKit;

namespace {

constexpr Vec2 LogoSize{440.f, 128.f};
constexpr float TapeHeight = 16.f;

std::shared_ptr<Sprite> TapeSprite() {
    return Resources::Shared("Sprites/HazardTape", [] {
        constexpr float stripePeriod = 40.f, softness = 1.f;
        return std::make_shared<Sprite>(Textures::Generate(int(LogoSize.x) * 2, int(TapeHeight) * 2, [](Vec2 uv) {
            // Across the 16 units of height the pattern shifts by 16, a slant of 45 degrees.
            const float fromStripe = Math::PingPong(uv.x * LogoSize.x - (uv.y - 0.5f) * TapeHeight, stripePeriod / 2.f);
            // The distance runs from 0 to 20 and back; opacity climbs from 0 at 9.5 to 1 at 10.5,
            // so stripes and gaps are equally wide.
            return Color::White.WithAlpha(Math::Clamp01((fromStripe - stripePeriod / 4.f) / softness + 0.5f));
        }));
    });
}

} // namespace

RectTransform& AddLogo(Component& parent, Vec2 anchor, Vec2 offset) {
    RectTransform& logo = AddRect(parent, "Logo", At(anchor, offset, LogoSize));
    AddLabel(logo, "Name", "CRUMPLE", Fill(0.f, 0.f, 0.f, TapeHeight), {.Size = 92.f, .Bold = true});
    AddImage(logo, "Tape", TapeSprite(), BottomStrip(TapeHeight), Colors::Accent);
    return logo;
}
