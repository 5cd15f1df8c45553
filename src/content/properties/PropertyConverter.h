#pragma once

#include <string>
#include <string_view>

class ObjectPropertyBase;

/// The text forms of property values, as map files hold them. They are the same on every device.
namespace PropertyConverter {

std::string PropertyCurrentValueAsString(const ObjectPropertyBase* property);
/// An unknown colour is logged, and leaves the value as it was.
void ApplyStringToPropertyValue(ObjectPropertyBase& property, std::string_view text);
/// Takes "." or "," as the decimal mark. Both log what they cannot read, and give 0 or false.
float StringToFloat(std::string_view text);
bool StringToBool(std::string_view text);
/// Between two float properties only.
void SetPropertyCurrentValue(const ObjectPropertyBase& from, ObjectPropertyBase& to);

} // namespace PropertyConverter
