#pragma once

#include "engine/scene/Component.h"

/// The top button that opens the save panel; only the map editor has it.
class SaveButton : public Component {
    DECLARE_TYPE(SaveButton, Component)

public:
    void Show();
    void Hide() { Object().SetActive(false); }

    void OnCreate() override;
};
