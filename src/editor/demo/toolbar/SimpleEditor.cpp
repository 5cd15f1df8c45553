/*
 * Keeps the toolbar and the editor's tool state in step in both directions. Clicks go through the
 * UI listeners into RuntimeTools or the undo history, whose events come back to update toggles,
 * labels and buttons. The way back sets toggles without notifying, so that it does not set off the
 * click handlers again. OnStart must have resolved the editor before a handler runs, and the
 * virtual subscribe and unsubscribe pair lets a derived toolbar add its own controls.
 */
#include "editor/demo/toolbar/SimpleEditor.h"

#include "editor/core/reflection/EngineHelpers.h"
#include "editor/core/services/IOC.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/undo/IRuntimeUndo.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Quorvex::Gripworks::Demo {

using namespace Vircom;
using namespace EngineEventHelper;

namespace {

// The label is looked up below the toggle and may be missing, in which case just the on state
// changes.
void ShowSetting(Toggle* toggle, bool on, std::string text) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(on);
    if (auto* label = toggle->GetComponentInChildren<Text>()) label->Content = std::move(text);
}

} // namespace

DEFINE_TYPE(SimpleEditor) {
    FIELDS(m_viewToggle, m_positionToggle, m_rotationToggle, m_scaleToggle, m_rectToggle);
    FIELDS(m_pivotModeToggle, m_pivotRotationToggle, m_undoButton, m_redoButton);
}

void SimpleEditor::OnStart() {
    m_editor = IOC::Resolve<IVire>();
    RuntimeTools& tools = m_editor->Tools();
    tools.ToolChanged.Subscribe(this, &SimpleEditor::OnToolChanged);
    tools.PivotModeChanged.Subscribe(this, &SimpleEditor::OnPivotModeChanged);
    tools.PivotRotationChanged.Subscribe(this, &SimpleEditor::OnPivotRotationChanged);
    IRuntimeUndo& history = m_editor->Undo();
    // All three lead to the same refresh, since each can change whether a further undo or redo is
    // possible.
    for (Event<>* event : {&history.UndoCompleted, &history.RedoCompleted, &history.StateChanged})
        event->Subscribe(this, &SimpleEditor::UpdateUndoRedoButtons);
    SubscribeUIEvents();
}

std::array<SimpleEditor::ToolToggle, 5> SimpleEditor::ToolToggles() const {
    return {{{RuntimeTool::View, m_viewToggle},
             {RuntimeTool::Move, m_positionToggle},
             {RuntimeTool::Rotate, m_rotationToggle},
             {RuntimeTool::Scale, m_scaleToggle},
             {RuntimeTool::Rect, m_rectToggle}}};
}

void SimpleEditor::SubscribeUIEvents() {
    // The lambda keeps its own copy of the pair, as the array is a temporary that is gone after
    // the loop.
    for (const ToolToggle& toggle : ToolToggles())
        AddListener(toggle.Control, &Toggle::OnValueChanged, this, [this, toggle] { OnToolToggle(toggle); });
    AddListener(m_pivotModeToggle, &Toggle::OnValueChanged, this, &SimpleEditor::OnPivotModeToggle);
    AddListener(m_pivotRotationToggle, &Toggle::OnValueChanged, this, &SimpleEditor::OnPivotRotationToggle);
    AddListener(m_undoButton, &Button::OnClick, this, &SimpleEditor::OnUndoClick);
    AddListener(m_redoButton, &Button::OnClick, this, &SimpleEditor::OnRedoClick);
}

void SimpleEditor::UnsubscribeUIEvents() {
    // The tool listeners are lambdas, with no method to name for their removal, so this drops
    // whatever this object has subscribed to the toggle.
    for (const ToolToggle& toggle : ToolToggles())
        if (toggle.Control) toggle.Control->OnValueChanged.Unsubscribe(this);
    RemoveListener(m_pivotModeToggle, &Toggle::OnValueChanged, this, &SimpleEditor::OnPivotModeToggle);
    RemoveListener(m_pivotRotationToggle, &Toggle::OnValueChanged, this, &SimpleEditor::OnPivotRotationToggle);
    RemoveListener(m_undoButton, &Button::OnClick, this, &SimpleEditor::OnUndoClick);
    RemoveListener(m_redoButton, &Button::OnClick, this, &SimpleEditor::OnRedoClick);
}

void SimpleEditor::OnToolToggle(const ToolToggle& clicked) {
    m_editor->Tools().SetCurrent(clicked.Tool);
    // A second click leaves the tool current, so its toggle must not go dark.
    const ToggleGroup* group = clicked.Control->Group;
    if (group && !group->ActiveToggle()) clicked.Control->SetIsOnWithoutNotify(true);
}

void SimpleEditor::OnPivotModeToggle(bool on) {
    m_editor->Tools().SetPivotMode(on ? RuntimePivotMode::Center : RuntimePivotMode::Pivot);
}

void SimpleEditor::OnPivotRotationToggle(bool on) {
    m_editor->Tools().SetPivotRotation(on ? RuntimePivotRotation::Global : RuntimePivotRotation::Local);
}

void SimpleEditor::OnUndoClick() { m_editor->Undo().Undo(); }

void SimpleEditor::OnRedoClick() { m_editor->Undo().Redo(); }

void SimpleEditor::OnToolChanged() {
    const RuntimeTool current = m_editor->Tools().Current();
    // With Scale current, only the scale toggle is written and set on. None matches no entry and
    // turns all five off, while a tool without a toggle, such as Custom, leaves them as they are.
    for (const auto& [tool, toggle] : ToolToggles())
        if (toggle && (tool == current || current == RuntimeTool::None)) toggle->SetIsOnWithoutNotify(tool == current);
}

void SimpleEditor::OnPivotModeChanged() {
    const RuntimePivotMode mode = m_editor->Tools().PivotMode();
    // A custom pivot reads "Custom (Z)" and shows the toggle off, the same as Pivot, because on
    // stands for Center alone.
    const std::string name = mode == RuntimePivotMode::Center  ? "Center"
                             : mode == RuntimePivotMode::Pivot ? "Pivot"
                                                               : "Custom";
    ShowSetting(m_pivotModeToggle, mode == RuntimePivotMode::Center, name + " (Z)");
}

void SimpleEditor::OnPivotRotationChanged() {
    const bool global = m_editor->Tools().PivotRotation() == RuntimePivotRotation::Global;
    ShowSetting(m_pivotRotationToggle, global, global ? "Global (X)" : "Local (X)");
}

void SimpleEditor::UpdateUndoRedoButtons() {
    if (m_undoButton) m_undoButton->Interactable = m_editor->Undo().CanUndo();
    if (m_redoButton) m_redoButton->Interactable = m_editor->Undo().CanRedo();
}

} // namespace Quorvex::Gripworks::Demo
