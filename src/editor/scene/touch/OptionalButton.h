#pragma once

#include "engine/ui/Button.h"

/// For panels whose buttons may each be missing.
namespace Quorvex::Gripworks::OptionalButton {

template <class Owner, class Handler> void OnClick(Button* button, Owner* owner, Handler handler) {
    if (button) button->OnClick.Subscribe(owner, handler);
}

inline void Show(Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

} // namespace Quorvex::Gripworks::OptionalButton
