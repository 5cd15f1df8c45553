#pragma once

#include "content/popup/PropertiesModule.h"

class CarPathPoint;
class Slider;
class Text;

/// A path point's target speed, and the buttons that add a point after it and delete it.
class PropertiesModule_CarPathPoint : public PropertiesModule {
    DECLARE_TYPE(PropertiesModule_CarPathPoint, PropertiesModule)

public:
    Ref<Text> _targetSpeedLabel;
    Ref<Slider> _targetSpeedValue;

    void Set(SceneObject& target) override;
    void Remove() override;
    void RedrawTargetSpeed();

    // The template binds its controls to these.
    void ChangeTargetSpeed(float value);
    void DeletePoint();
    void AddPoint();

private:
    Ref<CarPathPoint> _targetPoint;
};
