#pragma once

#include <array>

#include "editor/core/root/IVire.h"
#include "editor/core/tools/ToolModes.h"

class Button;
class Toggle;

namespace Quorvex::Gripworks::Demo {

/// A toolbar for the tools, the pivot settings, undo and redo. Any control may be missing.
class SimpleEditor : public Component {
    DECLARE_TYPE(SimpleEditor, Component)

public:
    Ref<Toggle> m_viewToggle, m_positionToggle, m_rotationToggle, m_scaleToggle, m_rectToggle;
    Ref<Toggle> m_pivotModeToggle;     ///< On for the centre.
    Ref<Toggle> m_pivotRotationToggle; ///< On for the global axes.
    Ref<Button> m_undoButton, m_redoButton;

    Vircom::IVire* Editor() const { return m_editor; }

    void OnStart() override;
    void OnDestroy() override { UnsubscribeUIEvents(); }

protected:
    virtual void SubscribeUIEvents();
    virtual void UnsubscribeUIEvents();

    Ref<Vircom::IVire> m_editor;

private:
    struct ToolToggle {
        Vircom::RuntimeTool Tool;
        Ref<Toggle> Control;
    };

    std::array<ToolToggle, 5> ToolToggles() const;
    void OnToolToggle(const ToolToggle& clicked);
    void OnPivotModeToggle(bool on);
    void OnPivotRotationToggle(bool on);
    void OnUndoClick();
    void OnRedoClick();

    void OnToolChanged();
    void OnPivotModeChanged();
    void OnPivotRotationChanged();
    void UpdateUndoRedoButtons();
};

} // namespace Quorvex::Gripworks::Demo
