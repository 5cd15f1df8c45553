/*
 * Runs the demo's toolbar and switches the scene between editing and playing. OnCreate puts this
 * object and a preview utility into the IOC, and OnStart has the base class resolve the editor
 * before using it. Button clicks then change the editor's state, and the editor's events come back
 * to show or hide scene parts and to enable the focus and delete buttons.
 */
#include "editor/demo/toolbar/DemoEditor.h"

#include "editor/core/input/IInput.h"
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/reflection/EngineHelpers.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/UndoScopes.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/previews/ResourcePreviewUtility.h"
#include "editor/scene/selection/IRuntimeSelectionComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Quorvex::Gripworks::Demo {

using namespace Vircom;
using namespace EngineEventHelper;

DEFINE_TYPE(DemoEditor) {
    type.Order(-10);
    FIELDS(m_focusButton, m_deleteButton, m_play, m_stop);
    FIELDS(m_components, m_ui, m_templateSpawnPoints, m_editorCamera, m_gameCamera);
}

void DemoEditor::OnCreate() {
    IOC::Register<IVireState>(this);
    // A preview utility already on this object is preferred; otherwise one is added. The member
    // keeps it so that OnDestroy unregisters the same instance.
    m_resourcePreview = GetComponent<IResourcePreviewUtility>();
    if (!m_resourcePreview) m_resourcePreview = &Object().AddComponent<ResourcePreviewUtility>();
    IOC::Register<IResourcePreviewUtility>(m_resourcePreview.Get());
}

void DemoEditor::OnStart() {
    SimpleEditor::OnStart();
    m_editor->SetIsOpened(true);
    m_editor->SetIsPlaying(false);
    // The subscription comes afterwards, so this direct call sets the parts for edit mode.
    OnPlaymodeStateChanged();
    m_editor->PlaymodeStateChanged.Subscribe(this, &DemoEditor::OnPlaymodeStateChanged);
    m_editor->Selection().SelectionChanged.Subscribe(this, &DemoEditor::OnSelectionChanged);
}

void DemoEditor::OnFrame() {
    if (m_editor && m_editor->Input().GetKeyDown(KeyCode::Delete)) DeleteSelected();
}

void DemoEditor::OnDestroy() {
    // The base class calls the virtual UnsubscribeUIEvents, which also releases the four buttons
    // added here.
    SimpleEditor::OnDestroy();
    IOC::Unregister<IVireState>(this);
    IOC::Unregister<IResourcePreviewUtility>(m_resourcePreview.Get());
}

void DemoEditor::SubscribeUIEvents() {
    SimpleEditor::SubscribeUIEvents();
    AddListener(m_play, &Button::OnClick, this, &DemoEditor::OnPlayClick);
    AddListener(m_stop, &Button::OnClick, this, &DemoEditor::OnStopClick);
    AddListener(m_focusButton, &Button::OnClick, this, &DemoEditor::OnFocusClick);
    AddListener(m_deleteButton, &Button::OnClick, this, &DemoEditor::DeleteSelected);
}

void DemoEditor::UnsubscribeUIEvents() {
    SimpleEditor::UnsubscribeUIEvents();
    for (Button* button : {m_play, m_stop, m_focusButton, m_deleteButton})
        if (button) button->OnClick.Unsubscribe(this);
}

void DemoEditor::OnPlaymodeStateChanged() {
    const bool playing = m_editor->IsPlaying();
    for (SceneObject* part : {m_components, m_ui, m_templateSpawnPoints, m_editorCamera})
        if (part) part->SetActive(!playing);
    if (m_stop) m_stop->Object().SetActive(playing);
    if (m_gameCamera) m_gameCamera->SetActive(playing);
}

void DemoEditor::OnSelectionChanged() {
    for (Button* button : {m_focusButton, m_deleteButton})
        if (button) button->Interactable = m_editor->Selection().Length() > 0;
}

void DemoEditor::OnPlayClick() {
    m_editor->Undo().Purge();
    StartRoutine(PlayAtEndOfFrame());
}

Routine DemoEditor::PlayAtEndOfFrame() {
    // Playing starts after the frame's end, so the parts that it switches off stay active for the
    // rest of the click's frame.
    co_await EndOfFrame{};
    m_editor->SetIsPlaying(true);
}

void DemoEditor::OnFocusClick() {
    RuntimeWindow* scene = m_editor->GetWindow(RuntimeWindowType::Scene);
    if (auto* pivot = scene ? scene->IOCContainer().Resolve<IScenePivot>() : nullptr) pivot->Focus(FocusMode::Selected);
}

void DemoEditor::DeleteSelected() {
    IRuntimeSelection& selection = m_editor->Selection();
    // Gathered before the selection is emptied, because that is where the objects are read from.
    // Of three selected objects with one whose CanDelete is false, two are destroyed and none
    // stays selected.
    ExposedObjects doomed;
    for (ExposeToEditor* object : selection.GetExposedToEditor())
        if (object->CanDelete) doomed.push_back(object);

    // Lives until the method returns, so it spans both the deselection and the destruction.
    const UndoGroup group(m_editor->Undo());
    selection.SetObjects({});
    if (!doomed.empty()) m_editor->Undo().DestroyObjects(doomed);
}

} // namespace Quorvex::Gripworks::Demo
