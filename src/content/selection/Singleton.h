#pragma once

#include "engine/scene/Scenes.h"

/// The base of a component that a scene has one of. Subclasses open with `DECLARE_TYPE(T, Component)`.
template <class T> class Singleton : public Component {
public:
    /// The one created last, or else the first in the scene, active or not; null when there is none.
    static T* Instance() {
        if (!_instance) _instance = Scenes::Find<T>(Inactive::Include);
        return _instance;
    }

    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};
