#pragma once

#include "engine/core/HookGuard.h"
#include "engine/scene/Component.h"

/// Calls a physics hook on every created component of an object, disabled ones too.
template <class Call> void Notify(const SceneObject& object, const char* hook, Call call) {
    const std::vector<Component*> components = object.Components();
    for (Component* component : components)
        if (component->IsAlive() && component->IsCreated()) Guarded(component, hook, [&] { call(*component); });
}
