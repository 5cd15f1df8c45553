/*
 * Declares a component whose public key fields set the tool shortcuts and whose virtual actions
 * decide when each one fires.
 */
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {
class IVire;
}

namespace Quorvex::Gripworks {

/// The hot keys of the tools and of the pivot settings.
class RuntimeToolsInput : public Component {
    DECLARE_TYPE(RuntimeToolsInput, Component)

public:
    KeyCode ViewKey = KeyCode::Q, MoveKey = KeyCode::W, RotateKey = KeyCode::E, ScaleKey = KeyCode::R,
            RectToolKey = KeyCode::T;
    KeyCode PivotRotationKey = KeyCode::X, PivotModeKey = KeyCode::Z;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    // Overriding an action replaces its trigger without touching OnFrame. WentDown and m_editor
    // are private, so an override has to bring its own source of input.
    virtual bool ViewAction() const { return WentDown(ViewKey); }
    virtual bool MoveAction() const { return WentDown(MoveKey); }
    virtual bool RotateAction() const { return WentDown(RotateKey); }
    virtual bool ScaleAction() const { return WentDown(ScaleKey); }
    virtual bool RectToolAction() const { return WentDown(RectToolKey); }
    virtual bool PivotRotationAction() const { return WentDown(PivotRotationKey); }
    /// With a modifier, the same key means undo.
    virtual bool PivotModeAction() const;

private:
    bool WentDown(KeyCode key) const;
    // OnFrame asks this before all actions, so an overridden action is held back as well.
    bool KeysAreTaken() const;

    // Set in OnCreate; OnStart and OnFrame do nothing while it is null.
    Ref<Vircom::IVire> m_editor;
};

} // namespace Quorvex::Gripworks
