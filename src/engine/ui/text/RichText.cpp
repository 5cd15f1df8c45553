/*
 * Splits a text into characters and gives each the style of the tags open at that point.
 * ParseRichText reads the characters and offers whatever stands between '<' and '>' to OpenTags,
 * which either takes it as a tag or leaves it to be shown as text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/NumberText.h"
#include "engine/ui/text/Utf8.h"

namespace {

// Counted after the '<' and including the '>', so a lone '<' does not cause a search through the
// whole text.
constexpr size_t LongestTag = 24;
constexpr float LargestSize = 1000.f;

std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", Color::White}, {"black", Color::Black}, {"grey", Color::Gray},     {"red", Color::Red},
        {"green", Color::Green}, {"blue", Color::Blue},   {"yellow", Color::Yellow}, {"orange", Color::Hex(0xFFA500)}};
    for (const auto& [name, color] : named)
        if (name == value) return color;
    return Color::Parse(value);
}

// A percentage is of the style's size, not of an enclosing tag's: "150%" with a base of 24 gives
// 36.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - relative));
    if (!number) return std::nullopt;
    return Math::Clamp(relative ? baseSize * *number / 100.f : *number, 0.f, LargestSize);
}

// Sizes and colours are stacks, so closing a tag brings back the value around it. Bold has no
// value and needs only a count.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : _style(style) {}

    /// False for an unknown tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view size = "size=", color = "color=";
        if (tag == "b") ++_bold;
        else if (tag == "/b") _bold = Math::Max(0, _bold - 1);
        else if (tag == "/size") Close(_sizes);
        else if (tag == "/color") Close(_colors);
        else if (tag.starts_with(size)) return Open(_sizes, ParseSize(tag.substr(size.size()), _style.Size));
        else if (tag.starts_with(color)) return Open(_colors, ParseColor(tag.substr(color.size())));
        else return false;
        return true;
    }

    PlacedGlyph Styled(char32_t code, size_t byte) const {
        return {.Code = code,
                .Bold = _style.Bold || _bold > 0,
                .Size = _sizes.empty() ? _style.Size : _sizes.back(),
                .Color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                .Byte = byte};
    }

private:
    template <class T> static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // A value that cannot be read opens nothing, and the false result leaves the tag visible
        // as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T> static void Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    const TextStyle& _style;
    int _bold = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

} // namespace

std::vector<PlacedGlyph> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<PlacedGlyph> glyphs;
    OpenTags tags(style);
    for (size_t position = 0; position < text.size();) {
        const size_t start = position;
        const char32_t code = Utf8::Read(text, position);
        const size_t length = style.RichText && code == '<' ? text.substr(position, LongestTag).find('>') : text.npos;
        // For "<b>Hi", position is 1 after the '<' and length is 1, so reading goes on at 3. If
        // the tag is refused, only the '<' is added here and the characters after it are read as
        // usual.
        if (length != text.npos && tags.Apply(text.substr(position, length))) position += length + 1;
        else glyphs.push_back(tags.Styled(code, start));
    }
    return glyphs;
}
