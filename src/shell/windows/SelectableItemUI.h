#pragma once

#include "engine/scene/Component.h"

namespace Code::UI::Selection {

/// An item of a list in which a `SelectorUI` keeps one selected.
class SelectableItemUI : public Component {
    DECLARE_TYPE(SelectableItemUI, Component)

public:
    std::string Id;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual void Remove() { Destroy(&Object()); }
    virtual void Cleanup() {}
};

using SelectableItems = std::vector<Ref<SelectableItemUI>>;

} // namespace Code::UI::Selection
