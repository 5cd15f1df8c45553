#pragma once

#include "engine/core/HookGuard.h"
#include "engine/scene/Transform.h"

namespace EventDelivery {

template <class Handler> bool Handles(const SceneObject& object) {
    for (Component* component : object.Components())
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return true;
    return false;
}

/// The nearest object upwards with an enabled handler; null when there is none.
template <class Handler> SceneObject* FindHandler(SceneObject* object) {
    for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
        if (Handles<Handler>(at->Object())) return &at->Object();
    return nullptr;
}

/// Calls the object's enabled handlers, each inside the hook guard. True when there was one.
template <class Handler, class... Parameters, class... Arguments>
bool Send(SceneObject* object, void (Handler::*method)(Parameters...), Arguments&&... arguments) {
    if (!object) return false;
    bool handled = false;
    for (Component* component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !component->IsActiveAndEnabled()) continue;
        Guarded(component, "UI handler", [&] { (handler->*method)(arguments...); });
        handled = true;
    }
    return handled;
}

} // namespace EventDelivery
