#pragma once

#include "editor/core/windows/RuntimeCameraWindow.h"

namespace Quorvex::Vircom {

/// The scene window that covers the whole screen, so the pointer is over it from the start.
class VireSceneWindow : public RuntimeCameraWindow {
    DECLARE_TYPE(VireSceneWindow, RuntimeCameraWindow)

public:
    void SetCamera(::Camera* camera) override;
    void OnEnable() override {}

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void UpdateOverride() override {}
};

} // namespace Quorvex::Vircom
