#pragma once

#include <optional>

#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/selection/IRuntimeSelection.h"
#include "engine/core/OrderedSet.h"

namespace Quorvex::Vircom {

class IVire;

/// Knows every editable object, tells their scripts what the editor does, and runs play mode on clones of them.
class RuntimeObjects : public Component, public IRuntimeObjects {
    DECLARE_TYPE(RuntimeObjects, Component)

public:
    std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) override;

    static std::vector<ExposeToEditor*> FindAll();
    /// An active object that is not created yet is left out: it will announce itself.
    static bool HasValidState(const ExposeToEditor* object);
    /// To the object and all below it, active or not.
    static void SendMessageTo(SceneObject& object, std::string_view methodName);

    void OnCreate() override;

private:
    using Cache = OrderedSet<Ref<ExposeToEditor>>;

    /// The clones, and what stopping brings back.
    struct PlayState {
        Cache Objects;
        ExposedObjects EnabledObjects;
        Entities SelectedObjects;
    };

    static void Broadcast(const Cache& cache, std::string_view message);
    /// By the scene's real state, which lags behind the editor's until the end of the frame.
    Cache& CurrentCache() { return m_play ? m_play->Objects : m_editModeCache; }
    void RebuildEditModeCache();
    void Subscribe();

    void OnAwaked(ExposeToEditor* object);
    void OnStarted(ExposeToEditor* object);
    void OnDestroyed(ExposeToEditor* object);
    void OnMarkAsDestroyedChanging(ExposeToEditor* object);
    void OnIsOpenedChanged();
    void OnActiveWindowChanged();

    void OnPlaymodeStateChanging();
    void EnterPlayMode();
    void LeavePlayMode();
    std::vector<Transform*> SceneRootsInOrder(const Transform* sceneRoot) const;
    /// Gives the clones of what is selected.
    Entities ReplaceByClones(Transform* sceneRoot);
    void SelectUnrecorded(Entities objects);

    Ref<IVire> m_editor;
    Cache m_editModeCache;
    std::optional<PlayState> m_play;
};

} // namespace Quorvex::Vircom
