#pragma once

#include "editor/scene/bindings/RuntimeSelectionInput.h"
#include "engine/math/Vector.h"

namespace Quorvex::Gripworks {

/// The desktop scheme of a scene window: Alt and the left button orbit, the middle button pans, the right one flies,
/// the wheel zooms. A subclass changes the scheme by overriding the actions.
class RuntimeSceneInput : public RuntimeSelectionInput {
    DECLARE_TYPE(RuntimeSceneInput, RuntimeSelectionInput)

public:
    KeyCode FocusKey = KeyCode::F;
    KeyCode FocusActiveKey = KeyCode::LeftShift; ///< With the focus key: on everything.
    KeyCode SnapToGridKey = KeyCode::G, SnapToGridKey2 = KeyCode::LeftShift;
    KeyCode RotateKey = KeyCode::LeftAlt, RotateKey2 = KeyCode::RightAlt, RotateKey3 = KeyCode::AltGr;
    /// In flight, these make the pointer move the camera instead of turning it.
    KeyCode FreeMoveZoomKey = KeyCode::LeftAlt, FreeMoveZoomKey2 = KeyCode::RightAlt, FreeMoveZoomKey3 = KeyCode::AltGr;
    KeyCode MoveDownKey = KeyCode::Q, MoveUpKey = KeyCode::E;
    int PanButton = 2;
    float RotateXSensitivity = 5.f, RotateYSensitivity = 5.f, MoveZSensitivity = 1.f;
    float FreeMoveSensitivity = 1.f, FreeZoomSensitivity = 1.f, FreeRotateSensitivity = 5.f;
    bool SwapLRMB = false;
    /// Whether the cursor changes at once, or only when the camera first moves.
    bool BeginRotateImmediately = true, BeginFreeMoveImmediately = true;

    void OnStart() override;
    void OnLateFrame() override;

protected:
    virtual bool AllowRotateAction() const;
    virtual bool RotateAction() const;
    virtual bool FreeMoveZoomAction() const;
    virtual bool PanAction() const;
    virtual bool FreeMoveAction() const;
    virtual bool FocusAction() const;
    virtual bool FocusActiveAction() const;
    virtual bool SnapToGridAction() const;
    virtual Vec2 RotateAxes() const;
    /// 1 at 50 frames a second.
    virtual float DeltaTime() const;
    virtual float ZoomAxis() const;
    virtual Vec3 MoveAxes() const;
    virtual void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove);

private:
    /// A navigation starts while it is asked for over the window, and then goes on wherever the pointer is.
    struct Navigation {
        bool On = false;
        bool Began = false, Ended = false; ///< In this frame.
        bool HasMoved = false;

        void Update(bool requested, bool overWindow);
    };

    void Editor_ActiveWindowChanged();
    void ReadRequests();
    void Fly();
    void Orbit();
    void Pan();
    void Idle();
    void NoteMovement(Navigation& navigation, bool moved);

    Navigation m_rotate, m_pan, m_freeMove;
    bool m_isActive = false;
};

} // namespace Quorvex::Gripworks
