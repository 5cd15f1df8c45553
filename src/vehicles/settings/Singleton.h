#pragma once

#include "engine/scene/Component.h"

namespace Zelvan {

/// What all singletons share; the type table lists it as their base.
class SingletonBase : public Component {
    DECLARE_TYPE(SingletonBase, Component)

public:
    bool dontDestroyOnLoad = false;

protected:
    /// The start-up of the one that registered.
    virtual void AwakeSingleton() {}
};

/// A component of which the first one created registers itself, and later ones remove themselves.
///
///     class Weather : public Singleton<Weather> {
///         DECLARE_TYPE(Weather, SingletonBase)
template <class T> class Singleton : public SingletonBase {
public:
    /// Null when there is none. It never searches.
    static T* Instance() { return _instance; }

    void OnCreate() override {
        if (_instance) {
            Destroy(this);
            return;
        }
        _instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) Object().KeepAcrossScenes();
        AwakeSingleton();
    }

private:
    static inline Ref<T> _instance;
};

} // namespace Zelvan
