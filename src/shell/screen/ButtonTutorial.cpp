/*
 * Shows the hint at the start unless the preferences mark it as done; the first click hides it,
 * stores the mark and ends the subscription.
 */
#include "shell/screen/ButtonTutorial.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"

DEFINE_TYPE(ButtonTutorial) { FIELDS(_finger, _glow, _button, _tutorName); }

void ButtonTutorial::OnStart() {
    // Hints with the same _tutorName share one key, so completing one completes them all.
    const bool complete = Preferences::GetInt(Key()) == 1;
    ShowHint(!complete);
    if (!complete) _button->OnClick.Subscribe(this, &ButtonTutorial::Complete);
}

void ButtonTutorial::ShowHint(bool shown) {
    _finger->SetActive(shown);
    if (_glow) _glow->SetActive(shown);
}

void ButtonTutorial::Complete() {
    _button->OnClick.Unsubscribe(this);
    ShowHint(false);
    Preferences::SetInt(Key(), 1);
}
