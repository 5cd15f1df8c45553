#pragma once

#include "editor/scene/bindings/RuntimeSelectionInputBase.h"
#include "editor/scene/touch/MobileSceneControls.h"
#include "engine/math/Vector.h"

namespace Quorvex::Vircom {
class ITouchInput;
}

namespace Quorvex::Gripworks {

/// The touch scheme of a scene window: one finger orbits, looks around or pans, as the panel says; two fingers zoom;
/// a tap selects, unless the camera moved meanwhile.
class MobileSceneInput : public RuntimeSelectionInputBase {
    DECLARE_TYPE(MobileSceneInput, RuntimeSelectionInputBase)

public:
    float RotateSensitivity = 0.25f;          ///< Degrees per pixel.
    float ZoomSensitivity = 0.005f;           ///< Per pixel of pinch.
    float MoveSensitivity = 0.1f;             ///< Metres per frame, while a double tap is held.
    Ref<MobileSceneControls> m_sceneControls; ///< A panel or its template; left empty, the standard one.

    void OnStart() override;
    void OnLateFrame() override;

protected:
    void BeginSelectAction() override;
    void SelectGO() override;
    void OnBoxSelection(const BoxSelectionArgs& args) override;

    virtual bool BeginDrag() const;
    virtual bool EndDrag() const;
    virtual bool MoveAction() const;
    virtual bool PanAction() const;
    virtual bool RotateAction() const;
    virtual bool OrbitAction() const;
    virtual bool ZoomAction() const;
    virtual Vec2 RotateAxes() const;
    /// How much the pinch has opened since the last call.
    virtual float ZoomAxis();

private:
    using Mode = MobileSceneControls::Mode;
    enum class Gesture { None, Zoom, Pan, Rotate, Orbit };

    Vircom::ITouchInput& Touches() const;
    Vec2 PointerPoint() const;
    bool IsDraggedBy(int fingers) const;
    /// Whether the first finger is on a control, such as a button of the panel, rather than on the scene.
    bool IsOnControl() const;
    void SetUpPanel();
    void OnModeChanged(Mode mode);
    void OnResetPosition();
    void DropGesture();
    Gesture RecogniseGesture() const;
    void BeginGesture();
    bool HasCameraMoved() const;
    void Navigate();

    Mode m_mode = Mode::Orbit;
    Gesture m_gesture = Gesture::None;
    bool m_cameraTransformChanged = false; ///< Since the present viewing began.
    bool m_isDragging = false;
    Vec3 m_defaultCameraPosition, m_defaultPivot;
    Vec2 m_betweenTouches;
    Vec3 m_prevCameraPosition, m_prevPivot;
    Vec2 m_prevScreenPoint;
};

} // namespace Quorvex::Gripworks
