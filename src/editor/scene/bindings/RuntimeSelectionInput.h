#pragma once

#include "editor/scene/bindings/RuntimeSelectionInputBase.h"
#include "engine/input/KeyCode.h"

namespace Quorvex::Gripworks {

/// Selection by mouse, with a modifier key for several objects and for all.
class RuntimeSelectionInput : public RuntimeSelectionInputBase {
    DECLARE_TYPE(RuntimeSelectionInput, RuntimeSelectionInputBase)

public:
    KeyCode ModifierKey = KeyCode::LeftControl;
    KeyCode SelectAllKey = KeyCode::A;

    void OnLateFrame() override;

protected:
    virtual bool MultiselectAction() const;
    virtual bool SelectAllAction() const;
    void OnSelectGO() override;
    void OnBoxSelection(const BoxSelectionArgs& args) override;
};

} // namespace Quorvex::Gripworks
