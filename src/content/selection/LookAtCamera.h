#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps a label readable from the main camera, and can hide it from afar and while a scenario plays.
class LookAtCamera : public Component {
    DECLARE_TYPE(LookAtCamera, Component)

public:
    Ref<SceneObject> _rootObject; ///< A child, which is shown and hidden.
    bool _hideOnDistance = false;
    float _hideDistance = 0.f; ///< Metres.

    void Look();

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Camera> _mainCamera;
};
