#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

class Image;

namespace Quorvex::Gripworks {

/// An area of the screen that tells when it gains and loses the UI's selection.
class RuntimeSelectionComponentUI : public Selectable {
    DECLARE_TYPE(RuntimeSelectionComponentUI, Selectable)

public:
    Ref<Image> m_background; ///< Left empty, a clear image catches the pointer.
    Event<> Selected, Unselected;

    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected);

    void OnCreate() override;
    void OnSelect() override { SetIsSelected(true); }
    void OnDeselect() override { SetIsSelected(false); }

private:
    bool m_isSelected = false;
};

} // namespace Quorvex::Gripworks
