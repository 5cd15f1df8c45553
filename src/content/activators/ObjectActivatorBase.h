#pragma once

#include "content/activators/IObjectActivator.h"
#include "content/properties/ObjectPropertyData.h"
#include "engine/scene/Component.h"

class ICustomizableBuilding;
class InventoryObject;

/// Whether a placed object runs by itself, without a scenario: in the sandbox it does, unless it is a preview.
bool RunsByItself(const InventoryObject* item);

/// What the moving parts share. They sit on the placed object's root, whose properties give them their timing.
class ObjectActivatorBase : public Component, public IObjectActivator {
    DECLARE_TYPE(ObjectActivatorBase, Component)

public:
    float _delay = 0.f; ///< Seconds; the property takes its place.

    virtual void Initialize();
    float GetDelay() const;

    void OnStart() override { Initialize(); }

protected:
    /// Without a customizable object this logs `complaint`.
    float PropertyOr(ObjectPropertyType type, float fallback, std::string_view complaint) const;

private:
    Ref<ICustomizableBuilding> _customizableBuilding;
};
