/*
 * Holds the game's colours twice: as private hex texts, and as public Color values that other code
 * reads. Initialize is the bridge between them and has to run before the public values are used. A
 * new colour therefore needs a text, a public field and a line in Initialize.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/properties/ColorType.h"
#include "engine/math/Color.h"

namespace Logic::StaticData {

/// The game's fixed palette. It is filled at start-up.
class ColorStaticData {
public:
    // Pairs a colour choice with the colour shown for it. The type is written ::Color because the
    // field takes the same name.
    struct PropertyColorType {
        ColorType Type;
        ::Color Color;
    };

    // Until Initialize runs, these hold only default-constructed colours.
    static inline Color RedSelectionMaterialColor, GreenWeaponSelectedBgUIColor, GreyWeaponDeselectedBgUIColor,
        BlueButtonColor, OrangeButtonColor, OrangeRedButtonColor, GreyButtonColor, RedTextColor, RedLightTextColor,
        RedHealthColor, BlueHealthColor, GreenInfoTextColor, BlueInfoTextColor;
    /// The choices of colour properties, in order.
    static inline std::vector<PropertyColorType> PropertyColorTypes;

    // May be called again, as it overwrites every value.
    static void Initialize();
    /// Reads RRGGBB or RRGGBBAA, ignoring "#" and "0x". Anything else throws.
    static Color HexToColor(std::string_view text);

private:
    // Six digits give red, green and blue: FF6B65 is 255, 107, 101. The compiler does not check
    // the digits, so a typing slip surfaces only when Initialize parses them.
    static constexpr std::string_view _redSelectionMaterialColor = "FF6B65";
    static constexpr std::string_view _greenWeaponSelectedBgUIColor = "5CD447";
    static constexpr std::string_view _greyWeaponDeselectedBgUIColor = "CDCDCD";
    static constexpr std::string_view _blueButtonColor = "2387FF";
    static constexpr std::string_view _orangeButtonColor = "FFBC17";
    static constexpr std::string_view _orangeRedButtonColor = "F86E37";
    static constexpr std::string_view _greyButtonColor = "C3C3C3";
    static constexpr std::string_view _redTextColor = "EC2E30";
    static constexpr std::string_view _redLightTextColor = "FF7070";
    static constexpr std::string_view _redHealthColor = "FD2F2D";
    static constexpr std::string_view _blueHealthColor = "30AEFA";
    static constexpr std::string_view _greenInfoTextColor = "1EEA25";
    static constexpr std::string_view _blueInfoTextColor = "1EACEA";
    // This and the next three fill PropertyColorTypes, not fields of their own.
    static constexpr std::string_view _propertyColorRed = "E12121";
    static constexpr std::string_view _propertyColorGreen = "1CA824";
    static constexpr std::string_view _propertyColorOrange = "E48E17";
    static constexpr std::string_view _propertyColorBlue = "2884D5";
};

} // namespace Logic::StaticData
