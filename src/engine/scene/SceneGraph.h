#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/scene/HookSchedule.h"
#include "engine/scene/Transform.h"

/// Owns every scene object and component, and carries out whatever runs hooks. For the engine's own use: game code
/// goes through `SceneObject`, `Component`, `Scenes` and `Resources`.
class SceneGraph {
public:
    static SceneGraph& Get();

    HookSchedule Schedule;

    // SceneGraph.cpp
    SceneObject& Create(std::string name, Transform* parent, const TypeInfo& transformType);
    Component& AddComponent(SceneObject& object, const TypeInfo& type);
    void SetParent(Transform& transform, Transform* parent, bool keepWorldPose);
    void SetSiblingIndex(Transform& transform, int index);
    const std::vector<Transform*>& Roots() const { return _roots; }
    /// Runs a builder with no hooks, then wakes all that it made.
    void BuildScene(const std::function<void()>& builder);
    /// Runs a builder whose objects lie outside any scene and never wake.
    void BuildTemplate(const std::function<void()>& builder);

    // SceneActivation.cpp
    void RefreshActivity(std::span<Transform* const> subtrees);
    void RefreshRunning(Component& component);
    /// Calls a hook on the created components of every active object.
    void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);

    // SceneCloning.cpp
    struct WorldPose {
        Vec3 Position;
        Quat Rotation;
    };
    SceneObject& Clone(const SceneObject& original, Transform* parent, bool keepWorldPose,
                       std::optional<WorldPose> pose);

    // SceneDestruction.cpp
    void DestroyLater(Entity& entity, float delay);
    void DestroyNow(Entity& entity);
    void DestroyDue();
    void DestroyScene(bool keptToo);
    void DestroyTemplates();
    /// Frees what has been destroyed. No hook may be running.
    void FreeDestroyed();

private:
    using Home = SceneObject::Home;
    struct Doom {
        Ref<Entity> Victim;
        double DueAt;
    };
    using Twins = std::vector<std::pair<Entity*, Entity*>>;

    SceneObject& NewObject(std::string name, Transform* parent, const TypeInfo& transformType);
    Component& NewComponent(SceneObject& object, const TypeInfo& type);
    std::vector<Transform*>& SiblingsOf(const Transform& transform);
    void Attach(Transform& transform, Transform* parent);
    void Detach(Transform& transform);
    void BuildAt(Home home, const std::function<void()>& builder);
    static void KeepWorldPose(Transform& transform, const Mat4& localToWorld, Quat rotation);
    static void NotifySubtree(Transform& top, const char* hookName, void (Component::*hook)());

    static bool ShouldBeActive(const SceneObject& object);
    void CollectChanged(Transform& transform, std::vector<Component*>& changed);

    SceneObject& CloneStructure(const SceneObject& original, Transform* parent, const SceneObject* outermost,
                                Twins& twins);

    void DestroySubtrees(std::span<Transform* const> tops);
    void TearDown(std::vector<Component*> components);
    void Bury(Transform& transform);
    void Bury(Entity& entity);

    std::vector<Transform*> _roots;
    std::vector<Transform*> _templateRoots;
    Home _newRootHome = Home::Scene;
    std::vector<Doom> _dooms;
    std::vector<std::unique_ptr<Entity>> _graveyard;
};
