#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Gripworks {
class RuntimeHandlesComponent;
}

/// The scene window measures in pixels. This makes what sits in it grow with the screen, as the toolbar does.
class ScreenScaleFollower : public Component {
    DECLARE_TYPE(ScreenScaleFollower, Component)

public:
    // Both are optional.
    Ref<Transform> Panel;
    Ref<Quorvex::Gripworks::RuntimeHandlesComponent> GizmoAppearance;

    void OnFrame() override;
};
