/*
 * Converts colours to and from hex text, and from hue, saturation and value. ToHex goes through
 * Color32, so channels are clamped and rounded to bytes.
 */
#include "engine/math/Color.h"

#include <charconv>

#include <fmt/core.h>

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const size_t digits = hex.size() <= 4 ? 1 : 2;
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < hex.size() / digits; ++i) {
        const char* first = hex.data() + i * digits;
        unsigned value = 0;
        // The end pointer shows whether each digit was read: "1G" stops after one character and
        // the whole text is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A lone digit is scaled by 15, so "8" equals "88" (8/15 = 136/255).
        channels[i] = float(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float sector) {
        // A hue of 1 is a full turn. For hue 0, k is 5, 3 and 1, which leaves red at `value` and
        // lowers green and blue by the saturation.
        const float k = Math::Repeat(sector + hue * 6.f, 6.f);
        return value * (1.f - saturation * Math::Clamp01(Math::Min(k, 4.f - k)));
    };
    return {channel(5.f), channel(3.f), channel(1.f)};
}

std::string Color::ToHex() const {
    const Color32 bytes = *this;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}
