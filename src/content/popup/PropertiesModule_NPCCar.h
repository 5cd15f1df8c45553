#pragma once

#include "content/popup/PropertiesModule.h"

class NPCCar;

/// The button that adds a point to a bot's path.
class PropertiesModule_NPCCar : public PropertiesModule {
    DECLARE_TYPE(PropertiesModule_NPCCar, PropertiesModule)

public:
    void Set(SceneObject& target) override;
    void Remove() override;
    /// The template binds its button to this.
    void AddPathPoint();

private:
    Ref<NPCCar> _targetCar;
};
