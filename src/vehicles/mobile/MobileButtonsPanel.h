#pragma once

#include "engine/scene/Component.h"

class Button;
class RectTransform;

namespace Zelvan {

/// Slides the less used buttons in and out, and remembers which it was.
class MobileButtonsPanel : public Component {
    DECLARE_TYPE(MobileButtonsPanel, Component)

public:
    float CloseY = 0.f, OpenY = 0.f; ///< Anchored positions.
    float OpenCloseSpeed = 1000.f;   ///< Canvas units per second.
    Ref<Button> OpenButton, CloseButton;

    static bool ButtonsPanelIsOpen();
    static void SetButtonsPanelIsOpen(bool open);

    void OnStart() override;
    void OnFrame() override;

private:
    void Choose(bool open);
    void Aim(bool open);
    void MoveTo(float y);

    Ref<RectTransform> RectTR;
    float TargetY = 0.f;
};

} // namespace Zelvan
