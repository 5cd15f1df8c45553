#pragma once

#include "content/objects/ObjectInterfaces.h"
#include "engine/scene/Transform.h"

/// From any part of a placed object to the object. All give null for no object and for no match.
namespace Code::Helpers::ObjectParentComponent {

inline constexpr int MaxParents = 20;

template <class T> T* TryGetConponentInParents(const SceneObject* object) {
    const Transform* at = object ? &object->GetTransform() : nullptr;
    for (int climbed = 0; at && climbed <= MaxParents; ++climbed, at = at->Parent())
        if (T* found = at->GetComponent<T>()) return found;
    return nullptr;
}

inline IRemovableObject* TryGetRemovableInParents(const SceneObject* object) {
    return TryGetConponentInParents<IRemovableObject>(object);
}

inline Logic::IMovableObject* TryGetMovableObjectInParents(const SceneObject* object) {
    return TryGetConponentInParents<Logic::IMovableObject>(object);
}

} // namespace Code::Helpers::ObjectParentComponent
