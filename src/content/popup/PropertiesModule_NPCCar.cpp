/*
 * Offers a single action for a bot car: add a point to its path. Set must have found the car
 * before the button is pressed.
 */
#include "content/popup/PropertiesModule_NPCCar.h"

#include "content/bots/CarPath.h"
#include "content/bots/NPCCar.h"
#include "content/popup/PopupParts.h"
#include "engine/core/TypeBuilder.h"
#include "shell/analytics/AM_Analytics.h"

DEFINE_TYPE(PropertiesModule_NPCCar) { METHODS(AddPathPoint); }

void PropertiesModule_NPCCar::Set(SceneObject& target) {
    PropertiesModule::Set(target);
    _targetCar = target.GetComponent<NPCCar>();
}

void PropertiesModule_NPCCar::Remove() { PopupParts::Discard(*this); }

void PropertiesModule_NPCCar::AddPathPoint() {
    AM_Analytics::OnAddBotPath();
    // Discards this module, so the next line relies on the component outliving the call.
    PropertiesPopup::Instance()->Hide();
    _targetCar->MovePath->AddPoint();
}
