#pragma once

#include <memory>
#include <unordered_map>

#include "vehicles/ground/GroundConfig.h"
#include "vehicles/settings/Singleton.h"

namespace Zelvan {

class IGroundEntity;

/// Shared, since a wheel may outlive the table that it was given a config by. Never null.
using GroundConfigPtr = std::shared_ptr<const GroundConfig>;

/// The scene's table of ground types.
class GroundDetection : public Singleton<GroundDetection> {
    DECLARE_TYPE(GroundDetection, SingletonBase)

public:
    GroundType DefaultGroundType = GroundType::Asphalt;
    std::vector<GroundConfig> Configs;

    /// Creates the table from the settings' template when the scene has none.
    static GroundConfigPtr GetDefaultGroundConfig();
    /// The default config when the type has none.
    static GroundConfigPtr GetGroundConfig(GroundType type);
    /// Null when the object has none. The answer is kept.
    static IGroundEntity* GetGroundEntity(SceneObject& ground);

protected:
    void AwakeSingleton() override;

private:
    static GroundDetection* InstanceOrComplain();

    std::unordered_map<Ref<SceneObject>, Ref<IGroundEntity>> _groundsDictionary;
    std::unordered_map<GroundType, GroundConfigPtr> _configsDict;
    GroundConfigPtr _defaultGroundConfig;
};

} // namespace Zelvan
