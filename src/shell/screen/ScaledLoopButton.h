#pragma once

#include "engine/scene/Component.h"

/// Makes its content pulse, to draw the eye.
class ScaledLoopButton : public Component {
    DECLARE_TYPE(ScaledLoopButton, Component)

public:
    Ref<Transform> _itemScaledContent;
    float _itemDefaultScale = 1.f;
    float _itemMaxScale = 1.05f;
    float _timeToScale = 1.2f; ///< Seconds, each way.

    void OnStart() override;

private:
    void StartLoop();
};
