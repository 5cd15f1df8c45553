/*
 * Turns select and deselect callbacks into events, raised only on a real change.
 */
#include "editor/scene/selection/RuntimeSelectionComponentUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(RuntimeSelectionComponentUI) { FIELDS(m_background); }

void RuntimeSelectionComponentUI::OnCreate() {
    if (!m_background) Object().AddComponent<Image>().Color = Color::Clear;
}

void RuntimeSelectionComponentUI::SetIsSelected(bool selected) {
    // The new state is stored before the event, so listeners calling IsSelected get it.
    if (std::exchange(m_isSelected, selected) != selected) (selected ? Selected : Unselected).Raise();
}

} // namespace Quorvex::Gripworks
