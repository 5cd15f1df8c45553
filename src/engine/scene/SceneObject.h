#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Entity.h"
#include "engine/scene/Layers.h"

class Component;
class Transform;
struct Quat;
struct Vec3;

/// Whether a look-up also visits inactive objects.
enum class Inactive { Skip, Include };

/// A class that declares its own row of the type table, and not only inherits one.
template <class T>
concept HasOwnTypeRow = requires {
    typename T::Self;
    requires std::is_same_v<typename T::Self, T>;
};

/// A node of the scene: a name, a transform and components. Look-ups go by base class or interface, and give null or
/// an empty list when there is no match. Include Component.h to use them.
class SceneObject final : public Entity {
    DECLARE_TYPE(SceneObject, Entity)

public:
    /// A new active object at its parent's origin, on layer 0.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// The same with a subclass of `Transform`.
    static SceneObject& Create(std::string name, Transform* parent, const TypeInfo& transformType);
    /// A new child at this object's origin, on this object's layer.
    SceneObject& CreateChild(std::string name);
    ~SceneObject() override;

    std::string Name;
    std::string Tag = "Untagged";

    Transform& GetTransform() const { return *_transform; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enable and disable hooks below it inside the call.
    void SetActive(bool active);
    /// Whether it belongs to a template and so to no scene.
    bool IsTemplate() const;
    /// Lets the object's root survive scene loads.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    /// On an active object, runs `OnCreate` and `OnEnable` inside the call. In a builder, the hooks wait.
    template <class T> T& AddComponent() {
        static_assert(std::is_same_v<typename T::Self, T>, "the class lacks DECLARE_TYPE");
        static_assert(std::is_default_constructible_v<T>);
        return static_cast<T&>(AddComponent(T::StaticType()));
    }
    Component& AddComponent(const TypeInfo& type);
    template <class T> T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// In the order in which they were added, the transform first. Hooks may change the list: walk a copy to call any.
    const std::vector<Component*>& Components() const { return _components; }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T> T* GetComponent() const { return First<T>(Scope::Self, Inactive::Include); }
    template <class T> std::vector<T*> GetComponents() const { return Every<T>(Scope::Self, Inactive::Include); }
    /// Depth first. The object itself is always looked at, even while it is inactive.
    template <class T> T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Down, inactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Every<T>(Scope::Down, inactive);
    }
    /// Upwards from the object itself, active or not.
    template <class T> T* GetComponentInParent() const { return First<T>(Scope::Up, Inactive::Include); }
    template <class T> std::vector<T*> GetComponentsInParent() const { return Every<T>(Scope::Up, Inactive::Include); }

    /// Calls the method that `METHODS` lists under this name on each component that has one, disabled ones too.
    void SendMessage(std::string_view method);

    std::string DebugName() const override;

private:
    friend class SceneGraph;
    friend class Transform;
    enum class Scope { Self, Down, Up };
    /// Where a root lives. While a scene is being built its roots are `Waiting`, and run no hooks.
    enum class Home : uint8_t { Scene, Kept, Waiting, Template };
    using Visitor = bool (*)(Component& component, void* context);

    SceneObject() = default;
    /// Stops, and returns true, when the visitor returns true.
    bool Visit(Scope scope, Inactive inactive, Visitor visitor, void* context) const;

    template <class T> T* First(Scope scope, Inactive inactive) const {
        T* found = nullptr;
        Visit(
            scope, inactive,
            [](auto& component, void* out) { return (*static_cast<T**>(out) = Cast<T>(component)) != nullptr; },
            &found);
        return found;
    }
    template <class T> std::vector<T*> Every(Scope scope, Inactive inactive) const {
        std::vector<T*> found;
        Visit(
            scope, inactive,
            [](auto& component, void* out) {
                if (T* match = Cast<T>(component)) static_cast<std::vector<T*>*>(out)->push_back(match);
                return false;
            },
            &found);
        return found;
    }
    /// A class with a row of its own in the type table is matched there, which costs far less than a cast; interfaces
    /// and classes that only inherit a row need the cast.
    template <class T, class From> static T* Cast(From& component) {
        if constexpr (HasOwnTypeRow<T>)
            return component.DynamicType().Is(T::StaticType()) ? static_cast<T*>(&component) : nullptr;
        else return dynamic_cast<T*>(&component);
    }

    Transform* _transform = nullptr;
    std::vector<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Home _home = Home::Scene;
};

/// Clones an object with all below it, under the name "<name>(Clone)". Authored fields are copied, and references
/// into the subtree lead into the copy. The whole clone is built and posed before its first hook, which runs inside
/// the call. It keeps the original's local pose, or with `keepWorldPose` its world pose.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorldPose = false);
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
