/*
 * Slides a panel vertically between an open and a closed height. A click on either button goes
 * through Choose, which sets the target, swaps the buttons and stores the choice; OnFrame then
 * does the moving.
 */
#include "vehicles/mobile/MobileButtonsPanel.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Zelvan {

namespace {
constexpr const char* IsOpenKey = "ButtonsPanelIsOpen";
}

DEFINE_TYPE(MobileButtonsPanel) { FIELDS(CloseY, OpenY, OpenCloseSpeed, OpenButton, CloseButton); }

// A stored value other than 1 counts as closed.
bool MobileButtonsPanel::ButtonsPanelIsOpen() { return Preferences::GetInt(IsOpenKey) == 1; }

void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) { Preferences::SetInt(IsOpenKey, open ? 1 : 0); }

void MobileButtonsPanel::OnStart() {
    RectTR = &RectTransform::Of(*this);
    OpenButton->OnClick.Subscribe(this, [this] { Choose(true); });
    CloseButton->OnClick.Subscribe(this, [this] { Choose(false); });
    Aim(ButtonsPanelIsOpen());
    // Jumps to the remembered side, so the panel does not slide when the scene starts.
    MoveTo(TargetY);
}

void MobileButtonsPanel::OnFrame() {
    const float y = RectTR->AnchoredPosition().y;
    // At 1000 units per second, a frame of 0.02 s moves the panel by at most 20 units.
    if (y != TargetY) MoveTo(Math::MoveTowards(y, TargetY, OpenCloseSpeed * Time::Delta()));
}

void MobileButtonsPanel::Choose(bool open) {
    Aim(open);
    SetButtonsPanelIsOpen(open);
}

void MobileButtonsPanel::Aim(bool open) {
    TargetY = open ? OpenY : CloseY;
    // Just the button that leads to the other state is shown.
    OpenButton->Object().SetActive(!open);
    CloseButton->Object().SetActive(open);
}

void MobileButtonsPanel::MoveTo(float y) { RectTR->SetAnchoredPosition({RectTR->AnchoredPosition().x, y}); }

} // namespace Zelvan
