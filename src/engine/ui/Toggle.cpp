/*
 * Flips a state on clicks and submits and lets a group enforce its rule across its members.
 * Toggles enter the group's list when enabled and leave it when disabled, so `Set` consults the
 * group only while active.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"

DEFINE_TYPE(Toggle) { FIELDS(OnGraphic, Group, OnValueChanged, _isOn); }
DEFINE_TYPE(ToggleGroup) { FIELDS(AllowSwitchOff); }

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (Group) Group->_toggles.push_back(this);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (Group) std::erase(Group->_toggles, this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    if (Group && IsActiveAndEnabled()) {
        // The new state is already stored, so when the last active toggle is switched off none is
        // found, and it is put back on. It then returns without an event.
        if (!Group->AllowSwitchOff && !Group->ActiveToggle()) _isOn = true;
        if (_isOn != on) return;
        // Loops over a copy, because listeners raised by the nested `Set` may enable or disable
        // toggles and so alter the list. The others can go off, since this one is already on.
        for (Toggle* other : std::vector(Group->_toggles))
            if (on && other && other != this) other->Set(false, notify);
    }
    ShowState();
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::ShowState() {
    if (OnGraphic) OnGraphic->SetEnabled(_isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return nullptr;
}
