/*
 * Tracks hover and presses from pointer events and fades the target graphic's tint towards the
 * matching state in `OnLateFrame`. `IsInteractable` joins the control's own flag with the canvas
 * groups, and `Accepts` adds the button test for derived controls. Disabling clears the pointer
 * state and gives up the selection.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

DEFINE_TYPE(Selectable) { FIELDS(Interactable, TargetGraphic, Tints, DisabledAlpha); }

namespace {

constexpr float TintFadeSeconds = 0.04f;

} // namespace

bool Selectable::IsInteractable() const {
    if (!Interactable) return false;
    for (const CanvasGroup* group : Object().GetComponentsInParent<CanvasGroup>()) {
        // A disabled group neither forbids nor ends the search. One that ignores its parents ends
        // it, but only after its own flag has counted.
        if (!group->Enabled()) continue;
        if (!group->Interactable) return false;
        if (group->IgnoreParentGroups) break;
    }
    return true;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedObject(&Object());
}

// Only the mouse hovers; events of other pointers leave the flag as it is.
void Selectable::OnPointerEnter(PointerEventData& event) { _hovered |= event.PointerId == PointerEventData::MouseId; }

void Selectable::OnPointerExit(PointerEventData& event) { _hovered &= event.PointerId != PointerEventData::MouseId; }

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.Button != PointerButton::Left) return;
    // Counted rather than flagged, so that with two pointers down the first release does not end
    // the press. It counts even when not interactable.
    ++_presses;
    if (IsInteractable()) Select();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // `OnDisable` zeroes the count while a pointer may still be down, so a late release must not
    // take it below zero.
    if (event.Button == PointerButton::Left) _presses = Math::Max(0, _presses - 1);
}

void Selectable::OnLateFrame() {
    if (Graphic* graphic = TargetGraphic)
        graphic->Tint = Lerp(graphic->Tint, StateTint(), Time::UnscaledDelta() / TintFadeSeconds);
}

void Selectable::OnDisable() {
    _presses = 0;
    _hovered = false;
    if (TargetGraphic) TargetGraphic->Tint = Tints.Normal;
    EventSystem* system = EventSystem::Current();
    if (system && system->SelectedObject() == &Object()) system->SetSelectedObject(nullptr);
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.Button == PointerButton::Left && IsInteractable();
}

Color Selectable::StateTint() const {
    // Looks at the control's own flag alone; a group that forbids input does not change the tint.
    if (!Interactable) return Tints.Disabled;
    if (IsPressed()) return Tints.Pressed;
    return _hovered ? Tints.Highlighted : Tints.Normal;
}
