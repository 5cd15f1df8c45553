/*
 * Turns drag movement into a knob position and a per-axis input that CharacterInput reads; letting
 * go centres the knob and clears the input.
 */
#include "vehicles/character/MobileStickUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Zelvan {

DEFINE_TYPE(MobileStickUI) { FIELDS(StickIcon, MaxRadius, DeadZone); }

void MobileStickUI::OnStart() { StickImageRectTR = &StickIcon->GetRect(); }

void MobileStickUI::OnDrag(PointerEventData& event) {
    PlaceKnob(ClampLength(StickPos + event.Delta, MaxRadius));
    for (int axis : {0, 1}) {
        // The dead zone is measured on each axis alone, so a nearly straight push gives no
        // sideways input.
        const float beyondDeadZone = std::abs(StickPos[axis]) - DeadZone;
        InputValue[axis] =
            beyondDeadZone > 0.f ? Math::Sign(StickPos[axis]) * beyondDeadZone / (MaxRadius + DeadZone) : 0.f;
    }
}

void MobileStickUI::OnEndDrag(PointerEventData&) {
    IsPressed = false;
    InputValue = {};
    PlaceKnob({});
}

void MobileStickUI::OnDisable() {
    // Without this reset, a stick disabled in mid-drag would keep reporting its last input.
    IsPressed = false;
    InputValue = {};
}

void MobileStickUI::PlaceKnob(Vec2 position) {
    StickPos = position;
    if (StickImageRectTR) StickImageRectTR->SetAnchoredPosition(position);
}

} // namespace Zelvan
