#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Button;

namespace Quorvex::Vircom {
class IVire;
}

namespace Quorvex::Gripworks {

/// The on-screen panel that chooses what one finger does in a scene window. Any button may be missing.
class MobileSceneControls : public Component {
    DECLARE_TYPE(MobileSceneControls, Component)

public:
    static constexpr const char* TemplatePath = "Haftel_MobileSceneControls";

    enum class Mode { Orbit, View, Pan, BoxSelection };

    Event<> Focus, ResetPosition;
    Event<Mode> ModeChanged;

    Ref<Button> m_boxSelectionButton, m_cancelButton, m_focusButton, m_resetPositionButton, m_panModeButton;
    /// These two are one toggle: the one that shows names the mode, and switches to the other.
    Ref<Button> m_viewModeButton, m_orbitModeButton;

    Mode CurrentMode() const { return m_currentMode; }
    void SetCurrentMode(Mode mode);
    bool IsOrthographicMode() const { return m_isOrthographicMode; }
    void SetIsOrthographicMode(bool orthographic);
    /// Returns to the mode before panning or box selection.
    void Cancel();

    void OnCreate() override;

private:
    void EnterForNow(Mode mode);
    void OnSelectionChanged();
    void UpdateVisibility();

    Mode m_prevMode = Mode::Orbit;
    Mode m_currentMode = Mode::Orbit;
    bool m_isOrthographicMode = false;
    Ref<Vircom::IVire> m_editor;
};

} // namespace Quorvex::Gripworks
