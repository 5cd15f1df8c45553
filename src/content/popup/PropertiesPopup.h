#pragma once

#include "content/selection/Singleton.h"

class PropertiesModule;

/// The panel that shows one module for the selected object.
class PropertiesPopup : public Singleton<PropertiesPopup> {
    DECLARE_TYPE(PropertiesPopup, Component)

public:
    enum class PropertiesType { None, CarPathPoint, NPCCar, CustomizableObject };

    Ref<SceneObject> _popup;
    Ref<SceneObject> _modulesRoot;

    static std::string ModulePath(PropertiesType type);

    void Show(PropertiesType type, SceneObject& target);
    /// Does nothing without a module.
    void Hide();
    void ShowUI() { Object().SetActive(true); }
    void HideUI() { Object().SetActive(false); }

private:
    Ref<PropertiesModule> _currentModule;
};
DESCRIBE_ENUM(PropertiesPopup::PropertiesType, None, CarPathPoint, NPCCar, CustomizableObject)
