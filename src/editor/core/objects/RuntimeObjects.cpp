#include "editor/core/objects/RuntimeObjects.h"

#include <stdexcept>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/PickingColliders.h"
#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

/// Whether it, or an object between it and `top`, is deleted. With no top, all its ancestors count.
bool IsDeletedBelow(const ExposeToEditor& object, const ExposeToEditor* top) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const auto* exposed = at->GetComponent<ExposeToEditor>();
        if (top && exposed == top) break;
        if (exposed && exposed->MarkAsDestroyed()) return true;
    }
    return false;
}

template <class... Args> void Republish(Event<Args...>& from, Tracked* owner, Event<Args...>& to) {
    from.Subscribe(owner, [&to](Args... args) { to.Raise(args...); });
}

} // namespace

DEFINE_TYPE(RuntimeObjects) {}

void RuntimeObjects::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    if (m_editor->IsPlaying() || m_editor->IsPlaymodeStateChanging()) {
        Log::Error("Editor should be switched to edit mode");
        return;
    }
    RebuildEditModeCache();
    OnIsOpenedChanged();
    Subscribe();
}

void RuntimeObjects::Subscribe() {
    m_editor->PlaymodeStateChanging.Subscribe(this, &RuntimeObjects::OnPlaymodeStateChanging);
    m_editor->IsOpenedChanged.Subscribe(this, &RuntimeObjects::OnIsOpenedChanged);
    m_editor->ActiveWindowChanged.Subscribe(this, &RuntimeObjects::OnActiveWindowChanged);

    ExposeToEditor::_Awaked.Subscribe(this, &RuntimeObjects::OnAwaked);
    ExposeToEditor::_Started.Subscribe(this, &RuntimeObjects::OnStarted);
    ExposeToEditor::_Destroyed.Subscribe(this, &RuntimeObjects::OnDestroyed);
    ExposeToEditor::_MarkAsDestroyedChanging.Subscribe(this, &RuntimeObjects::OnMarkAsDestroyedChanging);
    Republish(ExposeToEditor::_Enabled, this, IRuntimeObjects::Enabled);
    Republish(ExposeToEditor::_Disabled, this, Disabled);
    Republish(ExposeToEditor::_Destroying, this, Destroying);
    Republish(ExposeToEditor::_MarkAsDestroyedChanged, this, MarkAsDestroyedChanged);
    Republish(ExposeToEditor::_TransformChanged, this, TransformChanged);
    Republish(ExposeToEditor::_NameChanged, this, NameChanged);
    Republish(ExposeToEditor::_ParentChanged, this, ParentChanged);
    Republish(ExposeToEditor::_ComponentAdded, this, ComponentAdded);
    Republish(ExposeToEditor::_ComponentDestroyed, this, ComponentDestroyed);
    Republish(ExposeToEditor::_ReloadComponentEditor, this, ReloadComponentEditor);
}

std::vector<ExposeToEditor*> RuntimeObjects::Get(bool rootsOnly, bool useCache) {
    const bool playing = m_editor && m_editor->IsPlaying();
    if (rootsOnly && !useCache) {
        if (playing) throw std::logic_error("Operation is invalid in PlayeMode");
        if (!m_play) RebuildEditModeCache();
    }
    std::vector<ExposeToEditor*> found;
    if (playing && !m_play) return found;
    for (ExposeToEditor* object : playing ? m_play->Objects : m_editModeCache)
        if (object && !(rootsOnly && object->GetParent(true))) found.push_back(object);
    return found;
}

std::vector<ExposeToEditor*> RuntimeObjects::FindAll() {
    std::vector<ExposeToEditor*> found;
    for (const SceneObject* root : Scenes::IsLoaded() ? Scenes::Roots() : Scenes::AllRoots())
        for (auto* object : root->GetComponentsInChildren<ExposeToEditor>(Inactive::Include))
            if (HasValidState(object)) found.push_back(object);
    return found;
}

bool RuntimeObjects::HasValidState(const ExposeToEditor* object) {
    return object && !IsDeletedBelow(*object, nullptr) && !object->IsHidden() &&
           (object->IsAwaked() || !object->ActiveInHierarchy());
}

void RuntimeObjects::RebuildEditModeCache() {
    m_editModeCache.Clear();
    for (ExposeToEditor* object : FindAll()) m_editModeCache.Add(object);
}

void RuntimeObjects::SendMessageTo(SceneObject& object, std::string_view methodName) {
    for (const Transform* below : object.GetComponentsInChildren<Transform>(Inactive::Include))
        if (below->IsAlive()) below->Object().SendMessage(methodName);
}

void RuntimeObjects::Broadcast(const Cache& cache, std::string_view message) {
    for (ExposeToEditor* object : ExposedObjects(cache.Items()))
        if (object) object->Object().SendMessage(message);
}

void RuntimeObjects::OnAwaked(ExposeToEditor* object) {
    const bool playing = m_editor->IsPlaying() || m_editor->IsPlaymodeStateChanging();
    object->Object().SendMessage(playing ? "RuntimeAwake" : "EditorAwake");
    CurrentCache().Add(object);
    Awaked.Raise(object);
}

void RuntimeObjects::OnStarted(ExposeToEditor* object) {
    if (m_editor->IsPlaying()) {
        object->Object().SendMessage("RuntimeStart");
    } else {
        object->Object().SendMessage("EditorStart");
        PickingColliders::Remove(*object);
        if (m_editor->IsOpened()) PickingColliders::Add(*object);
    }
    Started.Raise(object);
}

void RuntimeObjects::OnDestroyed(ExposeToEditor* object) {
    object->Object().SendMessage(m_editor->IsPlaying() ? "OnRuntimeDestroy" : "OnEditorDestroy");
    if (m_play) m_play->Objects.Remove(object);
    if (m_editModeCache.Remove(object) && !object->BoundsObject().IsBeingDestroyed()) PickingColliders::Remove(*object);

    IRuntimeSelection& selection = m_editor->Selection();
    if (selection.IsSelected(&object->Object())) {
        Entities remaining = selection.objects();
        std::erase(remaining, &object->Object());
        selection.Select(remaining.empty() ? nullptr : remaining.front().Get(), remaining);
    }
    Destroyed.Raise(object);
}

void RuntimeObjects::OnMarkAsDestroyedChanging(ExposeToEditor* object) {
    const bool deleted = object->MarkAsDestroyed();
    const std::vector<ExposeToEditor*> affected =
        object->HasChildren(true) ? object->GetComponentsInChildren<ExposeToEditor>(Inactive::Include)
                                  : std::vector{object};
    for (ExposeToEditor* each : affected) {
        // What was deleted on its own neither goes nor comes back with its parent.
        if (!each->IsAlive() || IsDeletedBelow(*each, object)) continue;
        if (deleted) CurrentCache().Remove(each);
        else CurrentCache().Add(each);
        SendMessageTo(each->Object(), deleted ? "OnMarkAsDestroyed" : "OnMarkAsRestored");
    }
    MarkAsDestroyedChanging.Raise(object);
}

void RuntimeObjects::OnIsOpenedChanged() {
    if (m_editor->IsApplicationPaused()) return;
    const bool opened = m_editor->IsOpened();
    for (ExposeToEditor* object : ExposedObjects(m_editModeCache.Items())) {
        if (!object) continue;
        if (opened) PickingColliders::Add(*object);
        else PickingColliders::Remove(*object);
        object->Object().SendMessage(opened ? "OnScenewrightOpened" : "OnScenewrightClosed");
    }
}

void RuntimeObjects::OnActiveWindowChanged() {
    if (!m_editor->IsPlaying() || !m_play) return;
    const RuntimeWindow* window = m_editor->ActiveWindow();
    const bool inGame = window && window->WindowType() == RuntimeWindowType::Game;
    Broadcast(m_play->Objects, inGame ? "OnRuntimeActivate" : "OnRuntimeDeactivate");
}

} // namespace Quorvex::Vircom
