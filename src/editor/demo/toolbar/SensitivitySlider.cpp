/*
 * Multiplies the touch input's saved sensitivities by the slider's value on every change. The
 * input is required, the slider optional.
 */
#include "editor/demo/toolbar/SensitivitySlider.h"

#include "editor/scene/touch/MobileSceneInput.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Slider.h"

namespace Quorvex::Gripworks::Demo {

DEFINE_TYPE(SensitivitySlider) { FIELDS(m_mobileInput, m_sensitivity); }

void SensitivitySlider::OnCreate() {
    m_defaultMoveSensitivity = m_mobileInput->MoveSensitivity;
    m_defaultZoomSensitivty = m_mobileInput->ZoomSensitivity;
    m_defaultRotateSensitivity = m_mobileInput->RotateSensitivity;
    if (m_sensitivity) m_sensitivity->OnValueChanged.Subscribe(this, &SensitivitySlider::OnSensitivityChanged);
}

// Works from the saved values, so factors do not pile up: a default of 2 becomes 1 at 0.5 and then
// 3 at 1.5, not 1.5.
void SensitivitySlider::OnSensitivityChanged(float factor) {
    m_mobileInput->MoveSensitivity = m_defaultMoveSensitivity * factor;
    m_mobileInput->ZoomSensitivity = m_defaultZoomSensitivty * factor;
    m_mobileInput->RotateSensitivity = m_defaultRotateSensitivity * factor;
}

} // namespace Quorvex::Gripworks::Demo
