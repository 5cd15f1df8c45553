#pragma once

#include "editor/scene/bindings/RuntimeSelectionInputBase.h"
#include "engine/math/Vector.h"

class Button;

namespace Quorvex::Gripworks {

/// A simpler touch scheme: a button makes the first finger orbit or pan until it is cancelled, and a second finger
/// zooms at any time. Any button may be missing.
class RuntimeSceneMobileInput : public RuntimeSelectionInputBase {
    DECLARE_TYPE(RuntimeSceneMobileInput, RuntimeSelectionInputBase)

public:
    Ref<Button> m_rotateButton, m_panButton, m_cancelButton, m_focusButton;
    float m_zoomSensitivity = 1.f;
    float m_rotateSensitivity = 1.f;

    void OnStart() override;
    void OnLateFrame() override;

private:
    enum class Navigation { None, Rotate, Pan };

    Vec2 PointerXY(int pointer) const;
    void Choose(Navigation navigation);
    /// Lets the first finger go on from where it is now.
    void Grab();
    void Pinch();
    void Drag();
    void UpdateVisualState();

    Navigation m_navigation = Navigation::None;
    Vec2 m_prevPointerXY;
    float m_prevDistanceBetweenPointers = 0.f;
};

} // namespace Quorvex::Gripworks
