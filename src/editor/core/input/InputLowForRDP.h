#pragma once

#include "editor/core/input/InputLow.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// The input for a remote desktop, where the mouse axes stay at zero: it derives them from the mouse's position.
class InputLowForRDP : public Component, public EngineInput {
    DECLARE_TYPE(InputLowForRDP, Component)

public:
    float GetAxis(InputAxis axis) const override;

    void OnCreate() override;
    void OnStart() override { m_prevMousePosition = Input::MousePosition(); }
    void OnLateFrame() override { m_prevMousePosition = Input::MousePosition(); }
    void OnDestroy() override;

private:
    Vec2 m_prevMousePosition;
};

} // namespace Quorvex::Vircom
