#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    DECLARE_TYPE(Toggle, Selectable)

public:
    Ref<Graphic> OnGraphic; ///< Shown only while it is on.
    Ref<ToggleGroup> Group;
    AuthoredEvent<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises the event on a change, after the group has switched its other toggles off.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
};

/// Keeps at most one of its enabled toggles on.
class ToggleGroup : public Component {
    DECLARE_TYPE(ToggleGroup, Component)

public:
    bool AllowSwitchOff = false; ///< Otherwise the toggle that is on stays on until another takes over.

    /// Null when all are off.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _toggles;
};
