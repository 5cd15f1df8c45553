/*
 * Links yes to the caller's action, and both no and close to the inherited Hide.
 */
#include "shell/screen/ConfirmationPopup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

DEFINE_TYPE(ConfirmationPopup) { FIELDS(_yesButton, _noButton, _closeButton); }

void ConfirmationPopup::Initialize(std::function<void()> onConfirmed) {
    // An action that should also close the popup has to call Hide itself.
    _yesButton->OnClick.Subscribe(this, std::move(onConfirmed));
    _noButton->OnClick.Subscribe(this, &ConfirmationPopup::Hide);
    _closeButton->OnClick.Subscribe(this, &ConfirmationPopup::Hide);
}
