#pragma once

#include "engine/scene/Component.h"

namespace Code::UI::Elements {

class ICrosshair {
public:
    virtual ~ICrosshair() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// Marks the centre of the screen, where objects are placed and removed.
class Crosshair : public Component, public ICrosshair {
    DECLARE_TYPE(Crosshair, Component)

public:
    float _scaleDownDefaultTime = 1.6f;
    float _targetPosFirstStep = 0.f;
    bool _isWhite = false;

    void Hide() override { Object().SetActive(false); }
    void Show() override { Object().SetActive(true); }
    void ScaleCrosshair() {}
    void ScaleDownCrosshair() {}
};

} // namespace Code::UI::Elements
