#pragma once

#include "engine/scene/Component.h"

/// What the popup shows for one kind of object. It is made anew for each selection.
class PropertiesModule : public Component {
    DECLARE_TYPE(PropertiesModule, Component)

public:
    Ref<SceneObject> TargetObject;

    virtual void Set(SceneObject& target) { TargetObject = &target; }
    virtual void Remove() {}
};
