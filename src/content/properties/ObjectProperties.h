#pragma once

#include "content/properties/ColorType.h"
#include "content/properties/ObjectPropertyData.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// One editable value of a placed object. Its type decides which of the classes below it must be.
class ObjectPropertyBase : public Component {
    DECLARE_TYPE(ObjectPropertyBase, Component)

public:
    ::ObjectPropertyType ObjectPropertyType = ::ObjectPropertyType::None;
};

/// The element positions, the activation delay and the rotation speed.
constexpr bool IsFloatProperty(ObjectPropertyType type) {
    return type >= ObjectPropertyType::ElementPos_X && type <= ObjectPropertyType::RotationSpeed;
}

class ObjectFloatProperty : public ObjectPropertyBase {
    DECLARE_TYPE(ObjectFloatProperty, ObjectPropertyBase)

public:
    float From = 0.f, To = 0.f; ///< What the popup offers; a loaded value may lie outside.
    float Current = 0.f;
};

class ObjectBoolProperty : public ObjectPropertyBase {
    DECLARE_TYPE(ObjectBoolProperty, ObjectPropertyBase)

public:
    bool Current = false;
};

class ObjectColorTypeProperty : public ObjectPropertyBase {
    DECLARE_TYPE(ObjectColorTypeProperty, ObjectPropertyBase)

public:
    std::vector<ColorType> Colors; ///< What the popup offers.
    ColorType Current = ColorType::None;
};

class ObjectVector3Property : public ObjectPropertyBase {
    DECLARE_TYPE(ObjectVector3Property, ObjectPropertyBase)

public:
    Vec3 From, To, Current;
};
