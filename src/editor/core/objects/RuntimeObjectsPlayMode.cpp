#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/RuntimeObjects.h"
#include "editor/core/root/IVire.h"
#include "editor/core/undo/UndoScopes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

Entities ClonesOfSelected(const Transform& source, const Transform& clone, const IRuntimeSelection& selection) {
    const auto sources = source.GetComponentsInChildren<ExposeToEditor>(Inactive::Include);
    const auto clones = clone.GetComponentsInChildren<ExposeToEditor>(Inactive::Include);
    Entities selected;
    for (size_t i = 0; i < sources.size(); ++i)
        if (selection.IsSelected(&sources[i]->Object())) selected.push_back(&clones.at(i)->Object());
    return selected;
}

} // namespace

void RuntimeObjects::OnPlaymodeStateChanging() {
    // Switching there and back within a frame leaves nothing to do.
    if (m_editor->IsPlaying() == m_play.has_value()) return;
    if (m_editor->IsPlaying()) EnterPlayMode();
    else LeavePlayMode();
}

void RuntimeObjects::EnterPlayMode() {
    m_play = PlayState{.SelectedObjects = m_editor->Selection().objects()};
    for (ExposeToEditor* object : m_editModeCache)
        if (object && object->ActiveSelf() && !object->MarkAsDestroyed()) m_play->EnabledObjects.push_back(object);

    const SceneObject* sceneRoot = m_editor->SceneRoot();
    SelectUnrecorded(ReplaceByClones(sceneRoot ? &sceneRoot->GetTransform() : nullptr));
    m_editor->Undo().Store();
}

std::vector<Transform*> RuntimeObjects::SceneRootsInOrder(const Transform* sceneRoot) const {
    std::vector<Transform*> roots;
    for (const ExposeToEditor* object : m_editModeCache)
        if (object && object->GetTransform().Parent() == sceneRoot) roots.push_back(&object->GetTransform());
    std::ranges::stable_sort(roots, {}, &Transform::SiblingIndex);
    return roots;
}

// The roots are cloned in one piece, under an inactive holder, so that references between them lead into the clones
// and no clone wakes early. The holder lies at their parent's origin, so their poses survive to the bit.
Entities RuntimeObjects::ReplaceByClones(Transform* sceneRoot) {
    const std::vector<Transform*> sources = SceneRootsInOrder(sceneRoot);
    std::vector<int> places;
    for (const Transform* source : sources) places.push_back(source->SiblingIndex());

    SceneObject& holder = SceneObject::Create("FakeRoot", sceneRoot);
    holder.SetActive(false);
    for (Transform* source : sources) source->SetParent(&holder.GetTransform(), false);
    SceneObject& clonedHolder = Instantiate(holder, sceneRoot);
    const std::vector<Transform*> clones = clonedHolder.GetTransform().Children();
    Entities selectedClones =
        ClonesOfSelected(holder.GetTransform(), clonedHolder.GetTransform(), m_editor->Selection());

    for (size_t i = 0; i < sources.size(); ++i) {
        sources[i]->Object().SetActive(false);
        sources[i]->SetParent(sceneRoot, false);
        sources[i]->SetSiblingIndex(places[i]);
    }
    for (const Transform* clone : clones) m_play->Objects.Add(clone->GetComponent<ExposeToEditor>());
    for (Transform* clone : clones)
        if (clone->IsAlive()) clone->SetParent(sceneRoot, false);
    DestroyImmediate(&holder);
    DestroyImmediate(&clonedHolder);
    return selectedClones;
}

void RuntimeObjects::LeavePlayMode() {
    // The whole scene is going, so there is nothing to bring back.
    if (!Scenes::IsLoaded()) return m_play.reset();

    for (const Ref<ExposeToEditor>& clone : ExposedObjects(m_play->Objects.Items())) {
        if (clone) clone->Object().SendMessage("OnRuntimeDestroy");
        if (clone) DestroyImmediate(&clone->Object());
    }
    const PlayState ended = *std::exchange(m_play, std::nullopt);
    for (ExposeToEditor* object : ended.EnabledObjects)
        if (object) object->Object().SetActive(true);
    SelectUnrecorded(ended.SelectedObjects);
    m_editor->Undo().Restore();
}

void RuntimeObjects::SelectUnrecorded(Entities objects) {
    const UndoPause pause(m_editor->Undo());
    m_editor->Selection().SetObjects(std::move(objects));
}

} // namespace Quorvex::Vircom
