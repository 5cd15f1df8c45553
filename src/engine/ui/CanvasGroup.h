#pragma once

#include "engine/scene/Component.h"

/// Fades, locks or lets pointers through everything on and below its object.
class CanvasGroup : public Component {
    DECLARE_TYPE(CanvasGroup, Component)

public:
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

private:
    float _alpha = 1.f;
};
