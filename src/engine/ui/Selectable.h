#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

/// What a control's graphic is multiplied by in each state.
struct StateTints {
    Color Normal = Color::White;
    Color Highlighted{1.18f, 1.18f, 1.18f};
    Color Pressed{0.72f, 0.72f, 0.72f};
    Color Disabled = Color::White;
};

/// The base of controls: it follows the pointers on it and shows its state.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    DECLARE_TYPE(Selectable, Component)

public:
    bool Interactable = true;
    Ref<Graphic> TargetGraphic;
    StateTints Tints;
    float DisabledAlpha = 0.45f; ///< Fades everything on and below the object while `Interactable` is off.

    /// Whether the canvas groups above it allow it too.
    bool IsInteractable() const;
    bool IsPressed() const { return _presses > 0; }
    /// Makes it the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    /// Overrides call these.
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// Whether the event may work the control.
    bool Accepts(const PointerEventData& event) const;

private:
    Color StateTint() const;

    int _presses = 0;
    bool _hovered = false;
};
