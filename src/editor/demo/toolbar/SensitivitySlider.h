#pragma once

#include "engine/scene/Component.h"

class Slider;

namespace Quorvex::Gripworks {
class MobileSceneInput;
}

namespace Quorvex::Gripworks::Demo {

/// Scales the touch input's three sensitivities, from what they were when it was created.
class SensitivitySlider : public Component {
    DECLARE_TYPE(SensitivitySlider, Component)

public:
    Ref<MobileSceneInput> m_mobileInput;
    Ref<Slider> m_sensitivity;

    void OnCreate() override;

private:
    void OnSensitivityChanged(float factor);

    float m_defaultMoveSensitivity = 0.f, m_defaultZoomSensitivty = 0.f, m_defaultRotateSensitivity = 0.f;
};

} // namespace Quorvex::Gripworks::Demo
