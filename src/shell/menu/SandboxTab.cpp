/*
 * Connects the button for a new map to a callback from outside, so this tab needs no knowledge of
 * the others.
 */
#include "shell/menu/SandboxTab.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace Code::UI::Menu {

DEFINE_TYPE(SandboxTab) { FIELDS(_addNewMapButton); }

void SandboxTab::Initialize(std::function<void()> openEditMapTab) {
    _addNewMapButton->OnClick.Subscribe(this, std::move(openEditMapTab));
}

} // namespace Code::UI::Menu
