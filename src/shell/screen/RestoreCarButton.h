/*
 * A button that links its own click in OnStart, so its owner needs only Show and Hide.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;

/// Repairs the player's car.
class RestoreCarButton : public Component {
    DECLARE_TYPE(RestoreCarButton, Component)

public:
    Ref<Button> _button;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    void Restore();

    void OnStart() override;
};
