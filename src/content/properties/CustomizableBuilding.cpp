/*
 * Connects a placed object's property components with its saved data. Edits come in through
 * OnPropertyValueChanged, which stores the value as text and then raises the event. Loading goes
 * the other way: saved text is parsed into the matching components and the same event is raised.
 * Both paths depend on the property list, which is collected on first need.
 */
#include "content/properties/CustomizableBuilding.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/properties/PropertyConverter.h"
#include "engine/core/TypeBuilder.h"
#include "shell/logging/LoggerHelper.h"

using Code::Helpers::LoggerHelper;

DEFINE_TYPE(CustomizableBuilding) { FIELDS(_customizableProperties); }

const std::vector<Ref<ObjectPropertyBase>>& CustomizableBuilding::CustomizableProperties() {
    // An object without properties leaves the list empty, so each call searches again.
    if (_customizableProperties.empty()) SetCustomizableProperties();
    return _customizableProperties;
}

void CustomizableBuilding::SetCustomizableProperties() {
    const std::string& name = Object().Name;
    LoggerHelper::Log("[CustomizableBuilding] " + name + " SetCustomizableProperties()");
    // Inactive children are included, so a property on a switched-off part is found as well.
    const std::vector<ObjectPropertyBase*> found = GetComponentsInChildren<ObjectPropertyBase>(Inactive::Include);
    _customizableProperties.assign(found.begin(), found.end());
    if (found.empty()) return LoggerHelper::Log(name + " has no properties");
    LoggerHelper::Log(fmt::format("{} has {} properties", name, found.size()));
    for (const ObjectPropertyBase* property : found)
        LoggerHelper::Log(name + ": detected property of type " + property->DynamicType().Name);
}

void CustomizableBuilding::OnPropertyValueChanged(ObjectPropertyBase& property) {
    // Compares identity, not type: a property outside this object's list is neither saved nor
    // announced.
    if (std::ranges::count(_customizableProperties, Ref(&property)) == 0) return;
    // Saving comes first, so listeners run after the new value has been handed over.
    UpdatePropertyValue(property.ObjectPropertyType, PropertyConverter::PropertyCurrentValueAsString(&property));
    PropertyValueChanged.Raise(property);
}

void CustomizableBuilding::OnCreate() {
    Building::OnCreate();
    CustomizableProperties();
}

void CustomizableBuilding::UpdateLoadedProperties() {
    // Loading can come before OnCreate, which would otherwise have collected the list.
    if (!IsCreated()) CustomizableProperties();
    LoggerHelper::Log(
        fmt::format("{} UpdateLoadedProperties(): _propertiesData.Count = {}, _customizableProperties.Count = {}",
                    Object().Name, PropertiesData().size(), _customizableProperties.size()));
    // Walks a copy, so a listener that changes the saved data cannot invalidate the loop.
    for (const ObjectPropertyData& entry : std::vector(PropertiesData())) {
        const std::string type = EnumName(entry.ObjectPropertyType);
        for (const Ref<ObjectPropertyBase>& property : _customizableProperties) {
            LoggerHelper::Log(fmt::format("Loaded propertyData of type: {}, Object property type = {}", type,
                                          EnumName(property->ObjectPropertyType)));
            // The search doesn't stop at a match: two properties of the same type both receive the
            // value.
            if (property->ObjectPropertyType != entry.ObjectPropertyType) continue;
            PropertyConverter::ApplyStringToPropertyValue(*property, entry.Value);
            // Raised directly, as OnPropertyValueChanged would write the value just loaded back
            // into the saved data.
            PropertyValueChanged.Raise(*property);
            LoggerHelper::Log(fmt::format("Loaded property {}, value = {} ", type, entry.Value));
        }
    }
}
