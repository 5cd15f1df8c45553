#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

class Text;

namespace Zelvan {

/// A label that shows the cap on the frame rate.
class TargetFrameSwitch : public Component, public IPointerClickHandler {
    DECLARE_TYPE(TargetFrameSwitch, Component)

public:
    Ref<Text> CurrentFpsText;

    void OnStart() override { ShowCap(); }
    void OnPointerClick(PointerEventData&) override { ShowCap(); }

private:
    void ShowCap();
};

} // namespace Zelvan
