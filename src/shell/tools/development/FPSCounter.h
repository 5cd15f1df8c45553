#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows the frame rate in the label on its object.
class FPSCounter : public Component {
    DECLARE_TYPE(FPSCounter, Component)

public:
    float UpdateTime = 0.3f; ///< Seconds over which frames are counted.

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Text> _label;
    int _frames = 0;
    float _elapsed = 0.f;
};
