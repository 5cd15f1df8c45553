#pragma once

#include "engine/ui/Button.h"

/// A button that shrinks while it is held, and tells of its press and its release.
class ButtonExtended : public Button {
    DECLARE_TYPE(ButtonExtended, Button)

public:
    Vec3 _scaleMin{0.93f, 0.93f, 0.93f};
    std::function<void()> OnPointerDownCallback, OnPointerUpCallback;
    float _scaleUpDuration = 0.15f; ///< Seconds.
    bool _customScaleUp = false;
    bool _scaleByDefault = true;

    /// Replaces both callbacks.
    void AddListeners(std::function<void()> onPointerDown, std::function<void()> onPointerUp);
    void SetCustomScaleUpTime(float seconds);
    /// Looks as if it were tapped.
    void ScaleDownUp();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

private:
    void ScaleBack();
};
