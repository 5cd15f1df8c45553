#pragma once

#include <string>

#include "engine/core/Enum.h"

/// Map files store these by number.
enum class ObjectPropertyType {
    None,
    ElementPos_X,
    ElementPos_Y,
    ElementPos_Z,
    ActivationDelay,
    RotationSpeed,
    EnableElements,
    ColorType
};
DESCRIBE_ENUM(ObjectPropertyType, None, ElementPos_X, ElementPos_Y, ElementPos_Z, ActivationDelay, RotationSpeed,
              EnableElements, ColorType)

/// One saved property value of a placed object, in the property's text form.
struct ObjectPropertyData {
    ::ObjectPropertyType ObjectPropertyType = ::ObjectPropertyType::None;
    std::string Value;

    bool operator==(const ObjectPropertyData&) const = default;
};
