#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Code::Logic {

/// Relays the application's pause and focus changes to classes that are not components.
class AppPauseEvents : public Component {
    DECLARE_TYPE(AppPauseEvents, Component)

public:
    /// True when the application pauses or loses focus.
    static inline Event<bool> OnApplicationPauseEvent;

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnApplicationPause(bool paused) override { OnApplicationPauseEvent.Raise(paused); }
    void OnApplicationFocus(bool focused) override { OnApplicationPauseEvent.Raise(!focused); }
};

} // namespace Code::Logic
