#pragma once

#include "engine/scene/Component.h"

/// The button that plays and stops a scenario. It shows the icon of what a click would do.
class ScenarioPlayPanel : public Component {
    DECLARE_TYPE(ScenarioPlayPanel, Component)

public:
    Ref<SceneObject> _playIcon, _stopIcon;

    void Redraw();
    void Click();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    void OnCreate() override { Redraw(); }
};
