/*
 * Starts objects by themselves in the sandbox and looks up their adjustable numbers. Initialize
 * stores the building that PropertyOr searches, so until it has run, GetDelay logs an error and
 * returns the fallback.
 */
#include "content/activators/ObjectActivatorBase.h"

#include "content/properties/CustomizableBuilding.h"
#include "content/properties/ObjectProperties.h"
#include "engine/core/TypeBuilder.h"
#include "shell/config/CurrentMapData.h"
#include "shell/logging/LoggerHelper.h"

DEFINE_TYPE(ObjectActivatorBase) { FIELDS(_delay); }

bool RunsByItself(const InventoryObject* item) {
    // A null item does not count as a preview, so objects without an InventoryObject also run.
    return CurrentMapData::MapModeType == MapModeType::Sandbox && !(item && item->IsPreview);
}

void ObjectActivatorBase::Initialize() {
    _customizableBuilding = GetComponent<ICustomizableBuilding>();
    if (RunsByItself(GetComponent<InventoryObject>())) ActivateLooped();
}

float ObjectActivatorBase::GetDelay() const {
    return PropertyOr(ObjectPropertyType::ActivationDelay, _delay,
                      "[MovingBuildingObject] GetDelay(): CustomizableBuilding is null");
}

float ObjectActivatorBase::PropertyOr(ObjectPropertyType type, float fallback, std::string_view complaint) const {
    if (!_customizableBuilding) {
        Code::Helpers::LoggerHelper::LogError(complaint);
        return fallback;
    }
    // The first float property of the wanted type wins. If none matches, the fallback is returned
    // without a complaint.
    for (const Ref<ObjectPropertyBase>& property : _customizableBuilding->CustomizableProperties())
        if (const auto* number = property.As<ObjectFloatProperty>(); number && number->ObjectPropertyType == type)
            return number->Current;
    return fallback;
}
