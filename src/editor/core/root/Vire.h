#pragma once

#include "editor/core/root/VireBase.h"

class Camera;

namespace Quorvex::Vircom {

/// The game's editor: it hands its camera to every scene window, and the game switches it on and off by mode.
class Vire : public VireBase {
    DECLARE_TYPE(Vire, VireBase)

public:
    Ref<Camera> m_camera; ///< Without one, the main camera.

    void Enable() { Object().SetActive(true); }
    void Disable() { Object().SetActive(false); }

    void OnCreate() override;

private:
    void OnWindowRegistered(RuntimeWindow* window);
};

} // namespace Quorvex::Vircom
