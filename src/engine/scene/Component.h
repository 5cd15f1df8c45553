#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

class Collider;
struct Collision;

/// The execution order of the engine's own components: they are ready before any of the game's is created.
inline constexpr int EngineExecutionOrder = -1000;

/// A piece of behaviour or data on a scene object. Subclasses open with `DECLARE_TYPE`, have a default constructor
/// that touches nothing else, and override the hooks that they need; a hook that is not overridden costs nothing.
/// Hooks run by execution order, then in hierarchy order, each inside the hook guard.
class Component : public Entity {
    DECLARE_TYPE(Component, Entity)

public:
    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// Whether `OnCreate` has begun.
    bool IsCreated() const { return _created; }

    template <class T> T* GetComponent() const { return _object->GetComponent<T>(); }
    template <class T> std::vector<T*> GetComponents() const { return _object->GetComponents<T>(); }
    template <class T> T* GetComponentInParent() const { return _object->GetComponentInParent<T>(); }
    template <class T> T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the first step inside the call. The routine goes on while the component is disabled, and dies when the
    /// object is deactivated. On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    std::string DebugName() const override;

    /// Once, when the object first is active; also on a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics hook, and only while enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Whatever is destroyed along with it is still alive here.
    virtual void OnDestroy() {}

    // These reach every created component of the object, disabled ones too.
    virtual void OnContactStart(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnJointBreak(float /*force*/) {}
    /// Around a change of the parent of this object or of one above it.
    virtual void OnBeforeParentChanged() {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    // These reach the created components of every active object. Quit comes before teardown.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    enum FrameHook : unsigned { PhysicsStepHook = 1, EveryFrameHook = 2, LateFrameHook = 4 };

    /// A hook that `T` does not override is still a member of `Component`.
    template <class T> static constexpr unsigned HooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool noStep = requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>; };
        constexpr bool noFrame = requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
        constexpr bool noLate = requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
        return (noStep ? 0u : PhysicsStepHook) | (noFrame ? 0u : EveryFrameHook) | (noLate ? 0u : LateFrameHook);
    }

private:
    friend class SceneGraph;
    friend class HookSchedule;

    SceneObject* _object = nullptr;
    int _executionOrder = 0;
    int _place = 0; ///< Rises with the position among the object's components.
    uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _awaitingAdmission = false;
    bool _admitted = false; ///< Started and due for its per-frame hooks.
    bool _hostsRoutines = false;
};

/// Clones the component's object, with the arguments of the other `Instantiate`, and gives the component's copy.
template <class T, class... Args>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original, Args&&... args) {
    const std::vector<Component*>& siblings = original.Object().Components();
    size_t sameClassBefore = 0;
    for (size_t i = 0; i < siblings.size() && siblings[i] != &original; ++i)
        sameClassBefore += dynamic_cast<T*>(siblings[i]) != nullptr;
    return *Instantiate(original.Object(), std::forward<Args>(args)...).template GetComponents<T>().at(sameClassBefore);
}
