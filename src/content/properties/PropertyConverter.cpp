/*
 * Translates property values to the text kept in saved data and back. Writing goes by the
 * component's class, while reading goes by its declared type, so the two must agree. Text that
 * can't be parsed is logged and not thrown: a float becomes 0, a bool false, and a colour stays as
 * it was.
 */
#include "content/properties/PropertyConverter.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/properties/ObjectProperties.h"
#include "engine/core/NumberText.h"
#include "shell/logging/LoggerHelper.h"

using Code::Helpers::LoggerHelper;

namespace {

// A null or unknown property passes every cast and gives an empty string, which the caller logs as
// an error. A vector is joined with semicolons, as in "1.5;2.5;0.5".
std::string TextForm(const ObjectPropertyBase* property) {
    if (const auto* number = dynamic_cast<const ObjectFloatProperty*>(property))
        return fmt::format("{}", number->Current);
    if (const auto* vector = dynamic_cast<const ObjectVector3Property*>(property))
        return fmt::format("{};{};{}", vector->Current.x, vector->Current.y, vector->Current.z);
    if (const auto* color = dynamic_cast<const ObjectColorTypeProperty*>(property)) return EnumName(color->Current);
    if (const auto* flag = dynamic_cast<const ObjectBoolProperty*>(property)) return flag->Current ? "True" : "False";
    return {};
}

std::string TrimmedLowerCase(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For text of nothing but blanks the search returns npos. The minimum caps it at the length,
    // since removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // If nothing is left, npos + 1 wraps to 0 and the word is empty. Otherwise " True\n" ends up
    // as "true" after the loop.
    std::string word(text.substr(0, text.find_last_not_of(blanks) + 1));
    for (char& letter : word)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return word;
}

void ApplyColor(ObjectColorTypeProperty& property, std::string_view text) {
    // Needs the enumerator's name, the form that TextForm writes.
    if (const std::optional<ColorType> color = ParseEnum<ColorType>(text)) property.Current = *color;
    else
        LoggerHelper::LogError(
            fmt::format("[CustomizableBuilding] Couldn't parse color from value '{}'. Keeping the color.", text));
}

} // namespace

namespace PropertyConverter {

std::string PropertyCurrentValueAsString(const ObjectPropertyBase* property) {
    const std::string text = TextForm(property);
    if (text.empty()) LoggerHelper::LogError("[CustomizableBuilding] GetPropertyCurrentValue(): value is empty");
    else LoggerHelper::Log("[CustomizableBuilding] GetPropertyCurrentValue(): value is " + text);
    return text;
}

void ApplyStringToPropertyValue(ObjectPropertyBase& property, std::string_view text) {
    const ObjectPropertyType type = property.ObjectPropertyType;
    // These casts are to references, so a component whose class doesn't fit its type throws
    // std::bad_cast. Types without a branch are logged and left unchanged.
    if (IsFloatProperty(type)) dynamic_cast<ObjectFloatProperty&>(property).Current = StringToFloat(text);
    else if (type == ObjectPropertyType::EnableElements)
        dynamic_cast<ObjectBoolProperty&>(property).Current = StringToBool(text);
    else if (type == ObjectPropertyType::ColorType) ApplyColor(dynamic_cast<ObjectColorTypeProperty&>(property), text);
    else
        LoggerHelper::LogError(
            "[CustomizableBuilding] ConvertStringToProperty(): couldn't apply String to property value");
}

float StringToFloat(std::string_view text) {
    std::string withPoint(text);
    // Accepts a decimal comma, so "1,5" is read as 1.5. Grouped numbers such as "1,234.5" would
    // end up with two points.
    std::ranges::replace(withPoint, ',', '.');
    if (const std::optional<float> value = ParseFloat(withPoint)) return *value;
    LoggerHelper::LogError(
        fmt::format("[CustomizableBuilding] Couldn't parse float from value '{}'. Returning 0.", text));
    return 0.f;
}

bool StringToBool(std::string_view text) {
    const std::string word = TrimmedLowerCase(text);
    // "True" and "False" from TextForm pass after lowercasing. Other words, "1" and empty text
    // included, are logged and count as false.
    if (word != "true" && word != "false")
        LoggerHelper::LogError(
            fmt::format("[CustomizableBuilding] Couldn't parse bool from value '{}'. Returning false.", text));
    return word == "true";
}

void SetPropertyCurrentValue(const ObjectPropertyBase& from, ObjectPropertyBase& to) {
    const auto* source = dynamic_cast<const ObjectFloatProperty*>(&from);
    auto* target = dynamic_cast<ObjectFloatProperty*>(&to);
    // Copies between two float properties and silently skips other pairs. It neither checks the
    // target's range nor notifies the building.
    if (source && target) target->Current = source->Current;
}

} // namespace PropertyConverter
