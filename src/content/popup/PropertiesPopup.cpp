/*
 * Swaps modules in and out of the panel. Show clears the old module, instantiates the template for
 * the requested type under the root, and hands it the target once the panel is active.
 */
#include "content/popup/PropertiesPopup.h"

#include "content/popup/PropertiesModule.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Resources.h"
#include "shell/logging/LoggerHelper.h"

DEFINE_TYPE(PropertiesPopup) { FIELDS(_popup, _modulesRoot); }

std::string PropertiesPopup::ModulePath(PropertiesType type) {
    // NPCCar gives "Prefabs/Properties/PropertiesModule_NPCCar", so renaming an enumerator also
    // changes the path.
    return "Prefabs/Properties/PropertiesModule_" + EnumName(type);
}

void PropertiesPopup::Show(PropertiesType type, SceneObject& target) {
    Hide();
    const Ref<PropertiesModule> moduleTemplate = Resources::LoadTemplate<PropertiesModule>(ModulePath(type));
    _currentModule = &Instantiate(*moduleTemplate, &_modulesRoot->GetTransform());
    _popup->SetActive(true);
    _currentModule->Set(target);
}

void PropertiesPopup::Hide() {
    if (!_currentModule) return;
    Code::Helpers::LoggerHelper::Log("[PropertiesPopup]:  Hide()");
    // The member is emptied before Remove runs, so a nested Hide would return at once.
    std::exchange(_currentModule, nullptr)->Remove();
    _popup->SetActive(false);
}
