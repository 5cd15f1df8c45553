/*
 * Adds modifier keys to the basic selection input. Clicks and boxes pass the modifier's state on
 * to the selection component, and the modifier with the select-all key selects everything.
 */
#include "editor/scene/bindings/RuntimeSelectionInput.h"

#include "editor/core/input/IInput.h"
#include "editor/scene/boxselection/IBoxSelection.h"
#include "editor/scene/selection/RuntimeSelectionComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(RuntimeSelectionInput) { FIELDS(ModifierKey, SelectAllKey); }

// Read when the click or box is finished, so the modifier has to be down at that moment, not at
// the press.
bool RuntimeSelectionInput::MultiselectAction() const { return EditorInput().GetKey(ModifierKey); }
bool RuntimeSelectionInput::SelectAllAction() const {
    return Input::GetKeyDown(SelectAllKey) && Input::GetKey(ModifierKey);
}
void RuntimeSelectionInput::OnSelectGO() { m_component->SelectGO(MultiselectAction(), true); }
void RuntimeSelectionInput::OnBoxSelection(const BoxSelectionArgs& args) {
    m_component->BoxSelect(args.SceneObjects, MultiselectAction());
}

void RuntimeSelectionInput::OnLateFrame() {
    // The base handles clicks first; a select-all in the same frame comes after and has the last
    // word.
    RuntimeSelectionInputBase::OnLateFrame();
    if (IsReady() && SelectAllAction()) SelectAll();
}

} // namespace Quorvex::Gripworks
