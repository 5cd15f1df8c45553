/*
 * Switches the current tool and the pivot settings by hot keys. OnCreate resolves the editor,
 * OnStart picks the Move tool, and OnFrame then tests the keys, unless something else has a claim
 * on them. The other methods use the editor without a test of their own, so OnFrame checks it
 * before calling them.
 */
#include "editor/scene/bindings/RuntimeToolsInput.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(RuntimeToolsInput) {
    type.Order(-80);
    FIELDS(ViewKey, MoveKey, RotateKey, ScaleKey, RectToolKey, PivotRotationKey, PivotModeKey);
}

void RuntimeToolsInput::OnCreate() { m_editor = IOC::Resolve<IVire>(); }

void RuntimeToolsInput::OnStart() {
    if (m_editor) m_editor->Tools().SetCurrent(RuntimeTool::Move);
}

bool RuntimeToolsInput::WentDown(KeyCode key) const { return m_editor->Input().GetKeyDown(key); }

bool RuntimeToolsInput::PivotModeAction() const {
    return WentDown(PivotModeKey) && !m_editor->Input().GetKey(KeyCode::LeftControl) &&
           !m_editor->Input().GetKey(KeyCode::LeftShift);
}

// Viewing counts because the camera flight uses Q and E to sink and climb, which are also the
// default View and Rotate keys here. Typing in an input field and an active game window keep the
// keys as well.
bool RuntimeToolsInput::KeysAreTaken() const {
    const RuntimeWindow* window = m_editor->ActiveWindow();
    return m_editor->Tools().ActiveTool() || m_editor->Tools().IsViewing() || m_editor->IsInputFieldActive() ||
           (window && window->WindowType() == RuntimeWindowType::Game);
}

void RuntimeToolsInput::OnFrame() {
    if (!m_editor || KeysAreTaken()) return;
    RuntimeTools& tools = m_editor->Tools();
    // At most one tool is chosen in a frame, and the earlier test wins when several keys go down
    // together.
    if (ViewAction()) tools.SetCurrent(RuntimeTool::View);
    else if (MoveAction()) tools.SetCurrent(RuntimeTool::Move);
    else if (RotateAction()) tools.SetCurrent(RuntimeTool::Rotate);
    else if (ScaleAction()) tools.SetCurrent(RuntimeTool::Scale);
    else if (RectToolAction()) tools.SetCurrent(RuntimeTool::Rect);

    // Independent of the tool keys, so W and X pressed in the same frame select Move and also flip
    // the pivot rotation.
    if (PivotRotationAction())
        tools.SetPivotRotation(tools.PivotRotation() == RuntimePivotRotation::Local ? RuntimePivotRotation::Global
                                                                                    : RuntimePivotRotation::Local);
    if (PivotModeAction())
        tools.SetPivotMode(tools.PivotMode() == RuntimePivotMode::Center ? RuntimePivotMode::Pivot
                                                                         : RuntimePivotMode::Center);
}

} // namespace Quorvex::Gripworks
