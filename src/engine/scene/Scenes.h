#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The progress of one scene load.
struct SceneLoad {
    bool IsDone = false;
};

/// The scenes of the program, the active one, and look-ups over it.
namespace Scenes {

/// A builder makes the scene's objects. No hook runs until it has returned.
using Builder = std::function<void()>;

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);
/// In the order of registration, which gives each scene its build index.
std::vector<std::string> Names();

/// Replaces the active scene at the start of the next frame. An unknown name logs an error and gives null.
std::shared_ptr<const SceneLoad> Load(std::string_view name);
std::shared_ptr<const SceneLoad> Load(int buildIndex);
/// Adds what the builder makes to the active scene, and wakes it all at once.
void Build(const Builder& builder);

const std::string& ActiveName();
int ActiveBuildIndex();
/// False while the active scene's creation hooks, or the last one's destroy hooks, are running.
bool IsLoaded();
/// Game time since the active scene was loaded.
float SecondsSinceLoad();
/// Raised before a load or the program's end destroys the active scene, while all its objects still live.
Event<>& Ending();
/// Raised between the old scene's last hook and the new one's builder; scene-wide settings reset here.
Event<>& Unloaded();

/// The active scene's top-level objects in sibling order, without those that are kept across scenes.
std::vector<SceneObject*> Roots();
/// The same with the kept ones.
std::vector<SceneObject*> AllRoots();
/// These three see active objects only.
SceneObject* FindByName(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
/// Scene objects in the scene and kept across scenes, inactive ones too.
size_t ObjectCount();

template <class T> std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (SceneObject* root : AllRoots()) {
        if (inactive == Inactive::Skip && !root->ActiveInHierarchy()) continue;
        for (T* match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
}

template <class T> T* Find(Inactive inactive = Inactive::Skip) {
    for (SceneObject* root : AllRoots()) {
        if (inactive == Inactive::Skip && !root->ActiveInHierarchy()) continue;
        if (T* match = root->GetComponentInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

} // namespace Scenes
