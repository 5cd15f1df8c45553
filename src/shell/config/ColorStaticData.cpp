/*
 * Fills the shared palette by parsing the private hex texts into colours. Initialize runs each
 * text through HexToColor, which throws on a malformed one, so a bad constant stops the filling at
 * that point.
 */
#include "shell/config/ColorStaticData.h"

#include <stdexcept>

namespace Logic::StaticData {

void ColorStaticData::Initialize() {
    RedSelectionMaterialColor = HexToColor(_redSelectionMaterialColor);
    GreenWeaponSelectedBgUIColor = HexToColor(_greenWeaponSelectedBgUIColor);
    GreyWeaponDeselectedBgUIColor = HexToColor(_greyWeaponDeselectedBgUIColor);
    BlueButtonColor = HexToColor(_blueButtonColor);
    OrangeButtonColor = HexToColor(_orangeButtonColor);
    OrangeRedButtonColor = HexToColor(_orangeRedButtonColor);
    GreyButtonColor = HexToColor(_greyButtonColor);
    RedTextColor = HexToColor(_redTextColor);
    RedLightTextColor = HexToColor(_redLightTextColor);
    RedHealthColor = HexToColor(_redHealthColor);
    BlueHealthColor = HexToColor(_blueHealthColor);
    GreenInfoTextColor = HexToColor(_greenInfoTextColor);
    BlueInfoTextColor = HexToColor(_blueInfoTextColor);
    // Assigning the whole list, rather than appending, keeps a second Initialize from doubling the
    // entries.
    PropertyColorTypes = {
        {ColorType::Red, HexToColor(_propertyColorRed)},
        {ColorType::Green, HexToColor(_propertyColorGreen)},
        {ColorType::Orange, HexToColor(_propertyColorOrange)},
        {ColorType::Blue, HexToColor(_propertyColorBlue)},
    };
}

// Strips the prefixes, checks the length, then parses: "#FF6B65" becomes "FF6B65", whose six
// digits pass, while "#FFF" leaves three and throws.
Color ColorStaticData::HexToColor(std::string_view text) {
    std::string digits(text);
    // Since x is not a hex digit, text without a prefix loses nothing here. The match is
    // case-sensitive, so "0X" stays.
    for (const std::string_view prefix : {"0x", "#"})
        for (size_t at = digits.find(prefix); at != std::string::npos; at = digits.find(prefix, at))
            digits.erase(at, prefix.size());
    const auto color = digits.size() == 6 || digits.size() == 8 ? Color::Parse(digits) : std::nullopt;
    // Quotes the text as it was given, before stripping.
    if (!color) throw std::invalid_argument("Not a colour: " + std::string(text));
    return *color;
}

} // namespace Logic::StaticData
