/*
 * Shows a path point's speed on a slider and in a label, and passes edits and button presses on to
 * the point. Set looks up the point and must run before the handlers, since they all go through
 * it. Speed changes are stored first, then redrawn, then announced to the point.
 */
#include "content/popup/PropertiesModule_CarPathPoint.h"

#include "content/bots/CarPath.h"
#include "content/popup/PopupParts.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

DEFINE_TYPE(PropertiesModule_CarPathPoint) {
    FIELDS(_targetSpeedLabel, _targetSpeedValue);
    METHODS(ChangeTargetSpeed, DeletePoint, AddPoint);
}

void PropertiesModule_CarPathPoint::Set(SceneObject& target) {
    PropertiesModule::Set(target);
    _targetPoint = target.GetComponent<CarPathPoint>();
    _targetSpeedValue->SetMinValue(0.f);
    _targetSpeedValue->SetMaxValue(CarPath::MAX_SPEED);
    _targetSpeedValue->SetValue(float(_targetPoint->Info.Speed));
    RedrawTargetSpeed();
}

void PropertiesModule_CarPathPoint::Remove() { PopupParts::Discard(*this); }

void PropertiesModule_CarPathPoint::RedrawTargetSpeed() {
    const std::string speed = fmt::format("{}km/hr", _targetPoint->Info.Speed);
    _targetSpeedLabel->Content = "Target Speed: " + PopupParts::Emphasized(speed);
}

void PropertiesModule_CarPathPoint::ChangeTargetSpeed(float value) {
    // The cast drops the fraction: 42.9 is stored and shown as 42.
    _targetPoint->Info.Speed = int(value);
    RedrawTargetSpeed();
    _targetPoint->UpdateSpeed();
}

void PropertiesModule_CarPathPoint::DeletePoint() {
    // Hide discards the popup's current module, normally this one, yet the next line still reads a
    // member. That relies on Destroy leaving the component alive until the handler returns.
    PropertiesPopup::Instance()->Hide();
    _targetPoint->Delete();
}

void PropertiesModule_CarPathPoint::AddPoint() {
    PropertiesPopup::Instance()->Hide();
    _targetPoint->Add();
}
