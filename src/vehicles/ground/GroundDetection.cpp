/*
 * Turns the configured list of ground types into a lookup by type and serves it through static
 * calls. AwakeSingleton builds the lookup and picks the default, and the getters then read it from
 * the current instance. Without an instance they log an error and return a blank config or null,
 * except that the default getter first tries to create the table.
 */
#include "vehicles/ground/GroundDetection.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "vehicles/ground/IGroundEntity.h"
#include "vehicles/settings/Settings.h"

namespace Zelvan {

DEFINE_TYPE(GroundDetection) { FIELDS(DefaultGroundType, Configs); }

void GroundDetection::AwakeSingleton() {
    // Each config is copied into shared storage. Of two with the same type the first stays and the
    // second is only logged.
    for (const GroundConfig& config : Configs)
        if (!_configsDict.try_emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second)
            Log::Error("Has duplicate type configs");
    const auto found = _configsDict.find(DefaultGroundType);
    _defaultGroundConfig = found != _configsDict.end() ? found->second : std::make_shared<GroundConfig>();
}

GroundDetection* GroundDetection::InstanceOrComplain() {
    if (!Instance()) Log::Error("Scene without GroundDetection");
    return Instance();
}

GroundConfigPtr GroundDetection::GetDefaultGroundConfig() {
    if (!Instance()) {
        // The template is dereferenced unchecked, so the settings must name one.
        Instantiate(*B::ResourcesSettings().DefaultGroundDetection);
        Log::Info("GroundDetection has been created");
    }
    const GroundDetection* table = InstanceOrComplain();
    return table ? table->_defaultGroundConfig : std::make_shared<GroundConfig>();
}

GroundConfigPtr GroundDetection::GetGroundConfig(GroundType type) {
    const GroundDetection* table = InstanceOrComplain();
    if (!table) return std::make_shared<GroundConfig>();
    const auto found = table->_configsDict.find(type);
    return found != table->_configsDict.end() ? found->second : table->_defaultGroundConfig;
}

IGroundEntity* GroundDetection::GetGroundEntity(SceneObject& ground) {
    GroundDetection* table = InstanceOrComplain();
    if (!table) return nullptr;
    const auto [entry, isNew] = table->_groundsDictionary.try_emplace(&ground);
    // A null result is stored as well, so an object without the component is not searched again on
    // the next contact.
    if (isNew) entry->second = ground.GetComponent<IGroundEntity>();
    return entry->second;
}

} // namespace Zelvan
